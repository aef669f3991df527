#pragma once
// One kind of a recipe: how many things of it a cycle consumes or produces, and how high its pile grows.
#include <string>

#include "core/thing_config.h"

namespace by {

struct ProductionInfo {
  std::string name;  // editor label
  ThingConfigPtr Thing;
  int Count = 1;
  int MaxThingsInStack = 63;

  template <class D> static void Describe(D& d) {
    d("name", &ProductionInfo::name);
    d("Thing", &ProductionInfo::Thing);
    d("Count", &ProductionInfo::Count);
    d("MaxThingsInStack", &ProductionInfo::MaxThingsInStack);
  }
};

}  // namespace by
