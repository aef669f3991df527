#pragma once
// A component that says where things may be placed: a list of world points. Block fields take their
// columns from it, the bridge race its ground items.
#include <vector>

#include "platform/core/math.h"

namespace by {

class ISpawnZone {
 public:
  virtual ~ISpawnZone() = default;
  virtual std::vector<Vec3> GetSpawnZones() const = 0;
};

}  // namespace by
