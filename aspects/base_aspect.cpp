/*
 * Holds what the boosts share: copying the times from a configuration, and checking that its kind
 * matches before the virtual Refresh runs.
 */
#include "aspects/base_aspect.h"

#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {

std::string AspectConfig::GetMultiplyDescriptionText() const { return Sdk::Localize(MultiplyDescriptionText); }

void LogConfigMismatch(const AspectConfig& config) { Log::Error("Mistmatch casting type of config! " + config.name); }

void BaseAspect::Refresh(const AspectConfig& config) {
  MaxDuration = config.Duration;
  // Both times start equal, so a Duration of 60 gives a Percent of 1, and 0.5 after 30 seconds are
  // subtracted.
  CurrentDuration = config.Duration;
  IsInfinite = config.IsInfinite;
}

void BaseAspect::RefreshWhenOwnType(const AspectConfig& config) {
  if (AspectType() == config.AspectType()) {
    Refresh(config);
    return;
  }
  Log::Error("Wrong aspect config! My type is " + AspectTypeName(AspectType()) +
             ", config type = " + AspectTypeName(config.AspectType()));
}

}  // namespace by
