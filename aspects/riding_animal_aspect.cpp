/*
 * Applies a ride to the owner in three independent parts: speed, mount and collider radius, each
 * skipped when its component is absent. Refresh only copies the config's values, Activate puts
 * them on the owner, and Deactivate sets the speed multiplier back to 1 and restores the radius
 * saved by Activate.
 */
#include "aspects/riding_animal_aspect.h"

#include "aspects/riding_mount.h"
#include "platform/physics/character_controller.h"
#include "platform/sdk/sdk.h"
#include "player/player_movement.h"

namespace by {

BY_ASSET(RidingAnimalAspectConfig);

std::string RidingAnimalAspectConfig::GetMultiplyDescriptionText() const {
  return Sdk::Localize(MultiplyDescriptionText, {std::string("2")});
}

std::unique_ptr<BaseAspect> RidingAnimalAspectConfig::GenerateAspect(GameObject& owner) const {
  return std::make_unique<RidingAnimalAspect>(*this, owner);
}

RidingAnimalAspect::RidingAnimalAspect(const AspectConfig& config, GameObject& owner) : BaseAspect(owner) {
  RefreshWhenOwnType(config);
}

void RidingAnimalAspect::Refresh(const AspectConfig& config) {
  BaseAspect::Refresh(config);
  if (auto* own = OwnConfig<RidingAnimalAspectConfig>(config)) {
    speedMultiplier = own->SpeedMultiplier;
    characterRadius = own->CharacterRadius;
  }
}

void RidingAnimalAspect::Activate() {
  if (auto* movement = Owner().GetComponent<PlayerMovement>()) movement->SetSpeedMultiplier(speedMultiplier);
  if (auto* mount = Owner().GetComponent<RidingMount>()) mount->SetMounted(true);
  if (auto* mover = Owner().GetComponent<CharacterController>()) {
    // The radius is saved only the first time. A second Activate would otherwise take the widened
    // 0.8 for the character's own, and Deactivate would never bring that back.
    if (defaultColliderRadius < 0) defaultColliderRadius = mover->radius;
    mover->radius = characterRadius;
  }
}

void RidingAnimalAspect::Deactivate() {
  if (auto* movement = Owner().GetComponent<PlayerMovement>()) movement->SetSpeedMultiplier(1);
  if (auto* mount = Owner().GetComponent<RidingMount>()) mount->SetMounted(false);
  // The radius is still -1 if Activate never found a collider, and then there is nothing to
  // restore.
  if (auto* mover = Owner().GetComponent<CharacterController>(); mover && defaultColliderRadius > 0)
    mover->radius = defaultColliderRadius;
}

}  // namespace by
