#pragma once
// What one hit on a mining zone gave, and which block a unit would hit next.
#include "core/thing_config.h"
#include "platform/core/math.h"

namespace by {

struct MiningResult {
  bool Successes = false;
  int SpawnedCount = 0;
  Vec3 BlockPosition{0};  // world
  ThingConfigPtr ThingConfig;

  static MiningResult Empty() { return {}; }
};

struct NearestBlock {
  bool Successes = false;
  Vec3 BlockPosition{0};  // world
  ThingConfigPtr ThingConfig;

  static NearestBlock Empty() { return {}; }
};

}  // namespace by
