// The world's queries: rays, swept capsules and overlaps against the broad phases.
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace by {

// Runs f over the grids in turn. Queries keep their results outside f, so a hit from one grid
// competes with those of the next.
template <class F>
void PhysicsWorld::ForEachGrid(F&& f) {
  for (BroadPhase& grid : grids_) f(grid);
}

bool PhysicsWorld::Accepts(const Proxy& p, const Filter& f) const {
  const Collider& c = *p.collider;
  // Liveness is asked at query time, so a disabled collider is passed over even if a grid still
  // reports it.
  if (!c.isLive() || (c.isTrigger && !f.triggers)) return false;
  int layer = c.gameObject().layer;
  if (!(static_cast<uint32_t>(f.layerMask) & LayerBit(layer))) return false;
  if (!f.mover) return true;
  const Collider& m = *f.mover;
  // With a mover set, triggers are refused whatever f.triggers says, and so are other movers,
  // colliders below the mover's transform, and pairs kept apart by layer or by IgnoreCollision.
  return !c.isTrigger && !c.isMover() && !c.transform().IsChildOf(&m.transform()) &&
         LayersCollide(m.gameObject().layer, layer) && !IsIgnored(m, c);
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                       const Filter& f) {
  RefreshFresh();
  std::optional<Hit> best;
  ForEachGrid([&](BroadPhase& grid) {
    grid.QueryRay(origin, direction, best ? best->cast.distance : maxDistance, [&](uint32_t id) {
      const Proxy& p = proxies_[id];
      // The best distance so far limits the later tests: after a hit at 3 on a ray of 10, the next
      // shapes are tested up to 3 only. This is why a new hit replaces `best` without a
      // comparison.
      float limit = best ? best->cast.distance : maxDistance;
      if (!Accepts(p, f)) return limit;
      auto hit = geom::RayCast(p.shape, origin, direction, limit);
      if (!hit) return limit;
      best = Hit{p.collider, *hit};
      return hit->distance;
    });
  });
  return best;
}

std::vector<PhysicsWorld::Hit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                        const Filter& f) {
  RefreshFresh();
  std::vector<Hit> all;
  ForEachGrid([&](BroadPhase& grid) {
    grid.QueryRay(origin, direction, maxDistance, [&](uint32_t id) {
      const Proxy& p = proxies_[id];
      if (Accepts(p, f))
        if (auto hit = geom::RayCast(p.shape, origin, direction, maxDistance)) all.push_back({p.collider, *hit});
      // The full distance is returned even after a hit, since colliders behind it must still be
      // found.
      return maxDistance;
    });
  });
  // Hits arrive in the order of the grid walk; those at equal distances end up in no particular
  // order.
  std::sort(all.begin(), all.end(), [](const Hit& a, const Hit& b) { return a.cast.distance < b.cast.distance; });
  return all;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Cast(const geom::Capsule& c, Vec3 motion, float skin,
                                                    const Filter& f, bool skipStartOverlaps) {
  RefreshFresh();
  geom::Capsule end{c.a + motion, c.b + motion, c.radius};
  // The motion is straight, so the box around its start and end covers the whole path; growing it
  // by the skin also takes in colliders the capsule passes within that margin.
  geom::Aabb swept = geom::BoundsOf(geom::Shape::Of(c)).Union(geom::BoundsOf(geom::Shape::Of(end))).Grown(skin);
  std::optional<Hit> best;
  ForEachGrid([&](BroadPhase& grid) {
    grid.Query(swept, [&](uint32_t id) {
      const Proxy& p = proxies_[id];
      // The start test leaves the skin out, so a collider merely within the skin at the start is
      // still cast against.
      if (!Accepts(p, f) || (skipStartOverlaps && geom::Overlap(geom::Shape::Of(c), p.shape))) return;
      auto hit = geom::CapsuleCast(c, motion, p.shape, skin);
      if (hit && (!best || hit->distance < best->cast.distance)) best = Hit{p.collider, *hit};
    });
  });
  return best;
}

void PhysicsWorld::ForEachOverlap(const geom::Shape& s, const Filter& f,
                                  const std::function<void(Collider&, const geom::Shape&)>& fn) {
  RefreshFresh();
  std::vector<uint32_t> found;
  ForEachGrid([&](BroadPhase& grid) {
    grid.Query(geom::BoundsOf(s), [&](uint32_t id) {
      if (Accepts(proxies_[id], f) && geom::Overlap(s, proxies_[id].shape)) found.push_back(id);
    });
  });
  // Handed out after the walk: fn may touch the world.
  for (uint32_t id : found) {
    // A copy, since fn could change proxies_ while it still uses the shape.
    geom::Shape shape = proxies_[id].shape;
    fn(*proxies_[id].collider, shape);
  }
}

// Distance from p to the farthest corner of the farthest-reaching grid bounds, taking the farther
// face on each axis: from x = 2 with bounds -1 to 10, X contributes 8. Without bounds in a grid
// the result is 0.
float PhysicsWorld::ReachFrom(Vec3 p) const {
  float reach = 0;
  for (const BroadPhase& grid : grids_)
    if (auto bounds = grid.Bounds())
      reach = std::max(reach, glm::length(glm::max(glm::abs(bounds->min - p), glm::abs(bounds->max - p))));
  return reach;
}

}  // namespace by
