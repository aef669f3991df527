/*
 * Registers the config asset and lets it create the aspect for a given owner.
 */
#include "aspects/speed_up_several_factories_aspect.h"

namespace by {

BY_ASSET(SpeedUpSeveralFactoriesAspectConfig);

std::unique_ptr<BaseAspect> SpeedUpSeveralFactoriesAspectConfig::GenerateAspect(GameObject& owner) const {
  return std::make_unique<SpeedUpSeveralFactoriesAspect>(*this, owner);
}

}  // namespace by
