#pragma once
// Settings shared by every gate of the race.
#include "platform/core/resources.h"

namespace by {

struct BridgeGatesConfig : Asset {
  static constexpr const char* kPath = "Configs/BridgeGatesConfig";
  // No gate grows a stack beyond this many blocks: a chain of multiplying gates would otherwise make
  // millions of things.
  int MaxMultipliedStack = 300;

  template <class D> static void Describe(D& d) { d("MaxMultipliedStack", &BridgeGatesConfig::MaxMultipliedStack, Range{0, 100000}); }
};

}  // namespace by
