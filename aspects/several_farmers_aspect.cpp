/*
 * Builds the extra-farmers aspect from its config and copies the configured count into it, where
 * farms can read it.
 */
#include "aspects/several_farmers_aspect.h"

#include "platform/sdk/sdk.h"

namespace by {

BY_ASSET(SeveralFarmersAspectConfig);

std::string SeveralFarmersAspectConfig::GetMultiplyDescriptionText() const {
  return "+" + Sdk::Localize(MultiplyDescriptionText);
}

std::unique_ptr<BaseAspect> SeveralFarmersAspectConfig::GenerateAspect(GameObject& owner) const {
  return std::make_unique<SeveralFarmersAspect>(*this, owner);
}

SeveralFarmersAspect::SeveralFarmersAspect(const AspectConfig& config, GameObject& owner) : BaseAspect(owner) {
  RefreshWhenOwnType(config);
}

void SeveralFarmersAspect::Refresh(const AspectConfig& config) {
  BaseAspect::Refresh(config);
  // A null from OwnConfig leaves the count unchanged, which is 0 until a config of this type has
  // been applied.
  if (auto* own = OwnConfig<SeveralFarmersAspectConfig>(config)) additiveFarmersCount = own->AdditionalFarmersCount;
}

}  // namespace by
