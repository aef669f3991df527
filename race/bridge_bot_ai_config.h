#pragma once
// A bot's brain: how many blocks it gathers before it builds and how cleverly it picks them.
#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace by {

struct BridgeBotAIConfig : Asset {
  Vec2 ThingsCountToBridge{2, 4};  // min, max
  float ChanceToSmartPick = 0.3f;  // heads for the nearest block rather than a random one

  template <class D> static void Describe(D& d) {
    d("ThingsCountToBridge", &BridgeBotAIConfig::ThingsCountToBridge);
    d("ChanceToSmartPick", &BridgeBotAIConfig::ChanceToSmartPick, Range{0, 1});
  }
};

}  // namespace by
