#pragma once
// Spawn points on a square grid inside a polygon given in X and Z relative to the object, at the object's
// height. The grid is anchored at the object's own position, so moving the polygon's corners does not
// shift the points between them. Worked out once and kept.
#include <optional>
#include <vector>

#include "mining/spawn_zone.h"
#include "platform/core/behaviour.h"

namespace by {

class SpawnZonePolygon : public Behaviour, public ISpawnZone {
 public:
  std::vector<Vec2> points;  // X and Z
  float offset = 2;          // the grid step

  template <class D> static void Describe(D& d) {
    d("points", &SpawnZonePolygon::points);
    d("offset", &SpawnZonePolygon::offset);
  }

  std::vector<Vec3> GetSpawnZones() const override;

 private:
  std::vector<Vec3> Generate() const;

  mutable std::optional<std::vector<Vec3>> cache_;
};

}  // namespace by
