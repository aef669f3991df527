#pragma once
// A farm's kind and size: the one kind its farmers gather, how many things its pile holds, its name.
#include <string>

#include "core/thing_config.h"
#include "platform/core/resources.h"

namespace by {

struct FarmConfig : Asset {
  std::string FarmName;  // display name and localisation key of the label
  ThingConfigPtr EstimatedThing;
  int SlotsCount = 50;
  std::string FarmIcon;

  template <class D> static void Describe(D& d) {
    d("FarmName", &FarmConfig::FarmName);
    d("EstimatedThing", &FarmConfig::EstimatedThing);
    d("SlotsCount", &FarmConfig::SlotsCount);
    d("FarmIcon", &FarmConfig::FarmIcon);
  }
};

using FarmConfigPtr = std::shared_ptr<FarmConfig>;

}  // namespace by
