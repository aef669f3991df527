/*
 * Turns the backpack's configuration into a running boost. Refresh only stores the multiplier;
 * Activate hands it to the owner's backpack, and an owner without one is left alone.
 */
#include "aspects/backpack_aspect.h"

#include "platform/sdk/sdk.h"
#include "things/back_pack_controller.h"

namespace by {

BY_ASSET(BackpackAspectConfig);

std::string BackpackAspectConfig::GetMultiplyDescriptionText() const {
  return Sdk::Localize(MultiplyDescriptionText, {std::to_string(Multiplier)});
}

std::unique_ptr<BaseAspect> BackpackAspectConfig::GenerateAspect(GameObject& owner) const {
  return std::make_unique<BackpackAspect>(*this, owner);
}

// Called here and not in the base constructor, where the overrides of AspectType and Refresh would
// not be reached yet.
BackpackAspect::BackpackAspect(const AspectConfig& config, GameObject& owner) : BaseAspect(owner) {
  RefreshWhenOwnType(config);
}

void BackpackAspect::Refresh(const AspectConfig& config) {
  BaseAspect::Refresh(config);
  if (auto* own = OwnConfig<BackpackAspectConfig>(config)) backpackMultiplier = own->Multiplier;
}

void BackpackAspect::Activate() {
  if (auto* backpack = Owner().GetComponent<BackPackController>()) backpack->IncreaseMaxBackpack(backpackMultiplier);
}

void BackpackAspect::Deactivate() {
  // A multiplier of 1 means the normal capacity.
  if (auto* backpack = Owner().GetComponent<BackPackController>()) backpack->IncreaseMaxBackpack(1);
}

}  // namespace by
