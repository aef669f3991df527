#pragma once
// Spawn points on the unit grid over a box relative to the object, at the object's height.
#include "mining/spawn_bounds.h"
#include "mining/spawn_zone.h"
#include "platform/core/behaviour.h"

namespace by {

class SpawnZoneBounds : public Behaviour, public ISpawnZone {
 public:
  int cellSize = 1;
  SpawnBounds spawnBounds;

  template <class D> static void Describe(D& d) {
    d("cellSize", &SpawnZoneBounds::cellSize);
    d("spawnBounds", &SpawnZoneBounds::spawnBounds);
  }

  std::vector<Vec3> GetSpawnZones() const override;
};

}  // namespace by
