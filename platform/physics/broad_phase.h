#pragma once
// A uniform grid of hashed cells over the colliders' world boxes. Boxes that would cover many cells are
// kept in a short list of their own and offered to every query.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/geometry.h"

namespace by {

class BroadPhase {
 public:
  explicit BroadPhase(float cellSize = 4);

  // Inserts the entry or moves it to its new box.
  void Set(uint32_t id, const geom::Aabb& box);
  void Remove(uint32_t id);
  bool Contains(uint32_t id) const { return id < entries_.size() && entries_[id].in; }
  const geom::Aabb& BoxOf(uint32_t id) const { return entries_[id].box; }

  // Calls f(id) once for every entry whose box overlaps `box`.
  template <class F> void Query(const geom::Aabb& box, F&& f);
  // Calls f(id) once for every entry whose cell the ray passes, nearer cells first. f returns the distance
  // beyond which nothing more is wanted (the nearest hit so far, or maxDistance).
  template <class F> void QueryRay(Vec3 origin, Vec3 direction, float maxDistance, F&& f);
  // Encloses every entry; none when there is none.
  std::optional<geom::Aabb> Bounds() const;

 private:
  struct Range {
    glm::ivec3 lo{0}, hi{0};
    bool operator==(const Range&) const = default;
  };
  struct Entry {
    geom::Aabb box;
    Range range;
    bool in = false;
    bool large = false;
    uint32_t stamp = 0;
    size_t member = 0;  // index in members_
  };

  Range RangeOf(const geom::Aabb& box) const;
  static uint64_t Key(int x, int y, int z);
  static double CellCount(const Range& r);
  void Link(uint32_t id);
  void Unlink(uint32_t id);
  void NewStamp();
  // Marks the entry as seen by the current query; false when it already was.
  bool Visit(uint32_t id);
  bool RayBounds(Vec3 origin, Vec3 direction, float maxDistance, float& enter, float& exit) const;

  float cellSize_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> members_;  // every entry in, for brute-force passes
  std::vector<uint32_t> large_;
  std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
  Range occupied_;  // cells that ever held an entry
  bool anyCell_ = false;
  uint32_t stamp_ = 0;
};

// ---- templates ----

template <class F>
void BroadPhase::Query(const geom::Aabb& box, F&& f) {
  NewStamp();
  auto offer = [&](uint32_t id) {
    if (Visit(id) && entries_[id].box.Overlaps(box)) f(id);
  };
  for (uint32_t id : large_) offer(id);
  Range r = RangeOf(box);
  // A query wider than the world holds is cheaper as one pass over the entries.
  if (CellCount(r) > static_cast<double>(members_.size())) {
    for (uint32_t id : members_) offer(id);
    return;
  }
  for (int x = r.lo.x; x <= r.hi.x; ++x)
    for (int y = r.lo.y; y <= r.hi.y; ++y)
      for (int z = r.lo.z; z <= r.hi.z; ++z) {
        auto it = cells_.find(Key(x, y, z));
        if (it == cells_.end()) continue;
        for (uint32_t id : it->second) offer(id);
      }
}

template <class F>
void BroadPhase::QueryRay(Vec3 origin, Vec3 direction, float maxDistance, F&& f) {
  NewStamp();
  float limit = maxDistance;
  for (uint32_t id : large_)
    if (Visit(id)) limit = std::min(limit, f(id));
  float enter = 0, exit = 0;
  if (!anyCell_ || !RayBounds(origin, direction, limit, enter, exit)) return;
  // Walk the cells the ray crosses, one face at a time.
  Vec3 start = origin + direction * enter;
  glm::ivec3 cell = glm::clamp(glm::ivec3(glm::floor(start / cellSize_)), occupied_.lo, occupied_.hi);
  glm::ivec3 step{0};
  Vec3 next{std::numeric_limits<float>::max()}, delta{std::numeric_limits<float>::max()};
  for (int i = 0; i < 3; ++i) {
    if (direction[i] == 0) continue;
    step[i] = direction[i] > 0 ? 1 : -1;
    float boundary = (cell[i] + (step[i] > 0 ? 1 : 0)) * cellSize_;
    next[i] = (boundary - origin[i]) / direction[i];
    delta[i] = cellSize_ / std::abs(direction[i]);
  }
  for (;;) {
    auto it = cells_.find(Key(cell.x, cell.y, cell.z));
    if (it != cells_.end())
      for (uint32_t id : it->second)
        if (Visit(id)) limit = std::min(limit, f(id));
    int axis = next.x < next.y ? (next.x < next.z ? 0 : 2) : (next.y < next.z ? 1 : 2);
    if (next[axis] > std::min(limit, exit)) return;
    cell[axis] += step[axis];
    if (cell[axis] < occupied_.lo[axis] || cell[axis] > occupied_.hi[axis]) return;
    next[axis] += delta[axis];
  }
}

}  // namespace by
