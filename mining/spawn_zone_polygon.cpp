#include "mining/spawn_zone_polygon.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(SpawnZonePolygon);

namespace {

// Even-odd crossing rule.
bool InsidePolygon(const std::vector<Vec2>& polygon, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The grid's ends on one axis: from the anchor out past `low` and `high` in whole steps (the anchor
// itself when the range lies all on one side of it).
std::pair<float, float> GridRange(float anchor, float low, float high, float step) {
  float from = low > anchor ? anchor : anchor - step * (std::trunc((anchor - low) / step) + 1);
  float to = high < anchor ? anchor : anchor + step * (std::trunc((high - anchor) / step) + 1);
  return {from, to};
}

}  // namespace

std::vector<Vec3> SpawnZonePolygon::GetSpawnZones() const {
  if (!cache_) cache_ = Generate();
  return *cache_;
}

std::vector<Vec3> SpawnZonePolygon::Generate() const {
  if (points.size() < 2) {
    Log::Warning("You need to set polygon before get points from there " + gameObject().name);
    return {};
  }
  // A step of zero or less would never reach the far end.
  if (!(offset > 0)) {
    Log::Warning("Spawn polygon " + gameObject().name + " has no grid step");
    return {};
  }
  Vec3 m = transform().position();
  std::vector<Vec2> world;
  for (Vec2 p : points) world.emplace_back(p.x + m.x, p.y + m.z);
  auto [minX, maxX] = std::minmax_element(world.begin(), world.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  auto [minZ, maxZ] = std::minmax_element(world.begin(), world.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  auto [x0, x1] = GridRange(m.x, minX->x, maxX->x, offset);
  auto [z0, z1] = GridRange(m.z, minZ->y, maxZ->y, offset);
  // Counted steps, so that rounding cannot drop the last row.
  const int columns = static_cast<int>(std::round((x1 - x0) / offset));
  const int rows = static_cast<int>(std::round((z1 - z0) / offset));
  std::vector<Vec3> out;
  for (int row = 0; row <= rows; ++row)
    for (int column = 0; column <= columns; ++column) {
      Vec2 p{x0 + offset * column, z0 + offset * row};
      if (InsidePolygon(world, p)) out.emplace_back(p.x, m.y, p.y);
    }
  return out;
}

}  // namespace by
