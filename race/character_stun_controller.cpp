/*
 * Each racer judges only its own fall: stunTrigger reports a contact to OnMet, which compares the
 * two backpacks and knocks this racer over if it carries fewer blocks. KnockOver empties the
 * backpack, and Push adds to the impact and locks the input. Update then hands both to
 * PlayerMovement each frame while the impact fades.
 */
#include "race/character_stun_controller.h"

#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "player/player_movement.h"
#include "race/bridge_controller.h"
#include "race/ground_item_controller.h"
#include "race/ground_item_pick_up_unit.h"
#include "things/back_pack_controller.h"
#include "things/on_trigger_observer.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(CharacterStunController);

void CharacterStunController::Awake() {
  backPack_ = gameObject().GetComponent<BackPackController>();
  movement_ = gameObject().GetComponent<PlayerMovement>();
  pickUp_ = gameObject().GetComponent<GroundItemPickUpUnit>();
  FindSceneService(groundItems_);
  if (stunTrigger) stunTrigger->OnEnter.Subscribe(this, [this](OnTriggerObserver*, Collider* c) { OnMet(c); });
}

bool CharacterStunController::IsStuned() const {
  return glm::length(impact_) > kStunnedImpact || Time::time() < lockInputTime_;
}

bool CharacterStunController::CanBeStunned() const { return Time::time() >= immuneTime_ && !LockedByBridge(); }

// The character's own mover meets the bridges' volumes.
void CharacterStunController::OnTriggerEnter(Collider* other) {
  // Counted rather than flagged, so leaving one bridge while still touching another keeps the
  // lock.
  if (other && other->gameObject().tag == BridgeController::BRIDGE_TAG) ++bridgesUnder_;
}

void CharacterStunController::OnTriggerExit(Collider* other) {
  if (other && other->gameObject().tag == BridgeController::BRIDGE_TAG && bridgesUnder_ > 0) --bridgesUnder_;
}

void CharacterStunController::OnMet(Collider* other) {
  // Immunity and bridge lock are asked of this racer only, not of the rival.
  if (!other || !CanBeStunned()) return;
  auto* rival = other->gameObject().GetComponentInParent<CharacterStunController>();
  if (!rival || rival == this || !backPack_ || !rival->backPack_) return;
  if (backPack_->Count() < rival->backPack_->Count()) KnockOver(*rival);
}

void CharacterStunController::KnockOver(const CharacterStunController& other) {
  immuneTime_ = Time::time() + stunImmuneTime;
  Vec3 away = transform().position() - other.transform().position();
  away.y = 0;
  // Two racers on the same spot give a zero vector, which normalize would turn into NaN; the push
  // then goes straight up.
  Vec3 direction = (glm::length(away) > 0 ? glm::normalize(away) : Vec3(0)) + kUp;
  // Locked before the blocks drop, so the racer does not take them straight back.
  if (pickUp_) pickUp_->PickUpLocktime = Time::time() + kPickUpLock;
  while (ThingPtr thing = backPack_->GetAnyThing(nullptr)) {
    if (groundItems_) groundItems_->DropThing(thing);
    else thing->Destroy();
  }
  Push(direction);
}

void CharacterStunController::Push(Vec3 direction) {
  direction = glm::normalize(direction);
  direction.y = std::max(direction.y, 0.f);
  direction = glm::normalize(direction);
  // Pushed along x, the direction is about (0.71, 0.71, 0), so an impulseValue of 10 adds 7.1
  // sideways and 7.1 up.
  impact_ += direction * impulseValue;
  lockInputTime_ = Time::time() + lockInputDelay;
}

void CharacterStunController::Update() {
  bool stunned = IsStuned();
  if (movement_) {
    movement_->AdditionalForce = stunned ? impact_ : Vec3(0);
    movement_->DisableInput = stunned;
  }
  // At damping 8 and a frame of 0.02 s the impact loses 16%. The clamp makes a very long frame end
  // it at zero instead of reversing it.
  impact_ = glm::mix(impact_, Vec3(0), std::clamp(damping * Time::deltaTime(), 0.f, 1.f));
  // lastFall_ starts empty, so the first frame sets the animator whatever the state.
  if (animator && lastFall_ != stunned) {
    animator->SetBool("Fall", stunned);
    lastFall_ = stunned;
  }
}

}  // namespace by
