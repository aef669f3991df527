/*
 * Lays the grid around the object's current position on each call, so nothing is cached.
 */
#include "mining/spawn_zone_bounds.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(SpawnZoneBounds);

std::vector<Vec3> SpawnZoneBounds::GetSpawnZones() const {
  Vec3 p = transform().position();
  return GridCells(p, spawnBounds, cellSize, p.y);
}

}  // namespace by
