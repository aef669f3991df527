/*
 * Files each box under the grid cells it covers, or in a flat list when it covers too many, so
 * that a query looks at few entries. Set works out the cell range and hands over to Link and
 * Unlink, which must see the same stored range, because Unlink finds the cells again from it. An
 * entry can sit in several cells, so a query first calls NewStamp and then lets Visit pass each id
 * once. occupied_ only grows, and it limits how far a ray is followed.
 */
#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <cmath>

namespace by {
namespace {

// Entries wider than this many cells go to the large list.
constexpr double kMaxCells = 64;
// Cell coordinates are packed into 21 bits each.
constexpr int kCellLimit = (1 << 20) - 1;

// Fills the hole with the last element, so the order of the list is not kept.
void Erase(std::vector<uint32_t>& list, uint32_t id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

BroadPhase::BroadPhase(float cellSize) : cellSize_(cellSize) {}

// With cells of size 4, a box from x = -1 to x = 9 covers cells -1 to 2.
BroadPhase::Range BroadPhase::RangeOf(const geom::Aabb& box) const {
  // Clamped to the packable range; not-a-number goes to its low end.
  auto cell = [&](Vec3 p) {
    glm::ivec3 c;
    for (int i = 0; i < 3; ++i) {
      float v = std::floor(p[i] / cellSize_);
      c[i] = v >= -kCellLimit ? (v <= kCellLimit ? static_cast<int>(v) : kCellLimit) : -kCellLimit;
    }
    return c;
  };
  return {cell(box.min), cell(box.max)};
}

uint64_t BroadPhase::Key(int x, int y, int z) {
  // The offset makes every clamped coordinate positive: -1048575 becomes 1 and 1048575 becomes
  // 0x1FFFFF, so neighbouring fields never mix.
  auto part = [](int v) { return static_cast<uint64_t>(v + kCellLimit + 1) & 0x1FFFFF; };
  return part(x) << 42 | part(y) << 21 | part(z);
}

double BroadPhase::CellCount(const Range& r) {
  // Counted in doubles because a fully clamped range holds about 2^63 cells, far beyond an int.
  glm::dvec3 n = glm::dvec3(r.hi - r.lo) + glm::dvec3(1);
  return n.x * n.y * n.z;
}

void BroadPhase::Set(uint32_t id, const geom::Aabb& box) {
  if (id >= entries_.size()) entries_.resize(id + 1);
  // Taken after the resize, which may move the entries.
  Entry& e = entries_[id];
  Range r = RangeOf(box);
  bool large = CellCount(r) > kMaxCells;
  // Same cells and same list: only the box changes, which spares a slow mover the relinking.
  if (e.in && r == e.range && large == e.large) {
    e.box = box;
    return;
  }
  // Must come before range and large are overwritten, since they tell where the entry is linked
  // now.
  if (e.in) Unlink(id);
  e.box = box;
  e.range = r;
  e.large = large;
  Link(id);
}

void BroadPhase::Remove(uint32_t id) {
  if (!Contains(id)) return;
  Unlink(id);
}

void BroadPhase::Link(uint32_t id) {
  Entry& e = entries_[id];
  e.in = true;
  e.member = members_.size();
  members_.push_back(id);
  if (e.large) {
    large_.push_back(id);
    return;
  }
  const Range& r = e.range;
  for (int x = r.lo.x; x <= r.hi.x; ++x)
    for (int y = r.lo.y; y <= r.hi.y; ++y)
      for (int z = r.lo.z; z <= r.hi.z; ++z) cells_[Key(x, y, z)].push_back(id);
  occupied_ = anyCell_ ? Range{glm::min(occupied_.lo, r.lo), glm::max(occupied_.hi, r.hi)} : r;
  anyCell_ = true;
}

void BroadPhase::Unlink(uint32_t id) {
  Entry& e = entries_[id];
  e.in = false;
  // The last member takes the freed place and its stored index follows; if id is itself the last,
  // this changes nothing.
  members_[e.member] = members_.back();
  entries_[members_[e.member]].member = e.member;
  members_.pop_back();
  if (e.large) {
    Erase(large_, id);
    return;
  }
  const Range& r = e.range;
  for (int x = r.lo.x; x <= r.hi.x; ++x)
    for (int y = r.lo.y; y <= r.hi.y; ++y)
      for (int z = r.lo.z; z <= r.hi.z; ++z) {
        // Emptied cells stay allocated: movers come back to the same cells.
        auto it = cells_.find(Key(x, y, z));
        if (it != cells_.end()) Erase(it->second, id);
      }
}

void BroadPhase::NewStamp() {
  // When the counter wraps to 0, old stamps could match new ones, so all are cleared and counting
  // restarts at 1.
  if (++stamp_ != 0) return;
  for (auto& e : entries_) e.stamp = 0;
  stamp_ = 1;
}

bool BroadPhase::Visit(uint32_t id) {
  Entry& e = entries_[id];
  if (e.stamp == stamp_) return false;
  e.stamp = stamp_;
  return true;
}

std::optional<geom::Aabb> BroadPhase::Bounds() const {
  std::optional<geom::Aabb> out;
  // hi is a cell index, so its far face is one further: cells 0 to 2 of size 4 span 0 to 12.
  if (anyCell_) out = geom::Aabb{Vec3(occupied_.lo) * cellSize_, Vec3(occupied_.hi + glm::ivec3(1)) * cellSize_};
  for (uint32_t id : large_) out = out ? out->Union(entries_[id].box) : entries_[id].box;
  return out;
}

bool BroadPhase::RayBounds(Vec3 origin, Vec3 direction, float maxDistance, float& enter, float& exit) const {
  Vec3 lo = Vec3(occupied_.lo) * cellSize_;
  Vec3 hi = Vec3(occupied_.hi + glm::ivec3(1)) * cellSize_;
  enter = 0;
  exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing would give infinities or
    // not-a-number.
    if (direction[i] == 0) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - origin[i]) / direction[i];
    float t2 = (hi[i] - origin[i]) / direction[i];
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  return enter <= exit;
}

}  // namespace by
