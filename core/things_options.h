#pragma once
// The catalogue of every kind of thing, reached through the game configuration.
#include <string>
#include <vector>

#include "core/thing_config.h"

namespace by {

struct ThingsOptions : Asset {
  std::vector<ThingConfigPtr> AllThings;  // in editor order

  // The first kind whose asset name is exactly `name`; none for an empty or unknown name.
  ThingConfigPtr FindByName(const std::string& name) const;

  template <class D> static void Describe(D& d) { d("AllThings", &ThingsOptions::AllThings); }
};

}  // namespace by
