/*
 * Turns weights into stretches and draws from them: weights 1 and 3 give [0, 1) and [1, 4), so 2.5
 * picks the second. ComputeRanges must run again after a weight changes.
 */
#include "mining/level_generation_data.h"

#include "platform/core/random.h"

namespace by {

void LevelGenerationData::ComputeRanges() {
  SumWeight = 0;
  for (auto& entry : ThingsDatas) {
    entry.WightRange = {SumWeight, SumWeight + entry.Weight};
    SumWeight += entry.Weight;
  }
}

ThingConfigPtr LevelGenerationData::RandomThing() const {
  if (ThingsDatas.empty()) return nullptr;
  if (SumWeight > kFloatEpsilon) {
    float r = Random::Range(0.0f, SumWeight);
    for (auto& entry : ThingsDatas)
      if (entry.WightRange.x <= r && r < entry.WightRange.y) return entry.ThingConfig;
  }
  return ThingsDatas.front().ThingConfig;
}

}  // namespace by
