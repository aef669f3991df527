/*
 * Gathers the world's still, solid colliders for the mesh build. Each one that passes the filter
 * becomes a box, and the box becomes twelve triangles appended to the shared geometry, so solids
 * and triangles keep the same order.
 */
#include "platform/nav/nav_mesh_geometry.h"

#include <array>

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/collider.h"

namespace by {
namespace {

// Climbs the parents as well, because a collider on a child moves along with a body above it.
bool PartOfMovingBody(const Collider& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (auto& comp : t->gameObject().components())
      if (comp->IsAlive() && dynamic_cast<const MovingBody*>(comp.get())) return true;
  return false;
}

bool Baked(const Collider& c) {
  return c.isLive() && !c.isTrigger && !c.GetComponent<NavMeshObstacle>() && !PartOfMovingBody(c);
}

geom::Box BoxOf(const geom::Shape& s) {
  if (s.kind == geom::Shape::Kind::Box) return s.box;
  // Round shapes stand in as their bounding box: they are posts and the like, walked around.
  geom::Aabb b = geom::BoundsOf(s);
  // The bounds already lie along the world's axes, so no turn is set.
  geom::Box box;
  box.center = (b.min + b.max) * 0.5f;
  box.half = (b.max - b.min) * 0.5f;
  return box;
}

}  // namespace

void AddBox(NavGeometry& g, const geom::Box& box) {
  const int base = static_cast<int>(g.vertices.size() / 3);
  for (int i = 0; i < 8; ++i) {
    // Each bit of `i` picks a side: corner 5 (1 + 4) is +x, -y, +z.
    Vec3 local((i & 1 ? 1 : -1) * box.half.x, (i & 2 ? 1 : -1) * box.half.y, (i & 4 ? 1 : -1) * box.half.z);
    Vec3 p = box.center + box.axes * local;
    g.vertices.insert(g.vertices.end(), {p.x, p.y, p.z});
  }
  // Corners by bit (x 1, y 2, z 4); each face as two triangles, then turned to face outwards.
  static constexpr std::array<std::array<int, 4>, 6> kFaces{{
      {0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
  auto corner = [&](int i) {
    const float* v = &g.vertices[(base + i) * 3];
    return Vec3(v[0], v[1], v[2]);
  };
  for (auto& f : kFaces) {
    Vec3 faceCentre = (corner(f[0]) + corner(f[2])) * 0.5f;
    for (auto [a, b, c] : {std::array{f[0], f[1], f[2]}, std::array{f[0], f[2], f[3]}}) {
      Vec3 n = glm::cross(corner(b) - corner(a), corner(c) - corner(a));
      // Swapping two corners flips the normal. For the -x face of a box with half size 1, corners
      // 0, 2, 6 give (4, 0, 0), which points inwards, so they become 0, 6, 2. Recast takes only
      // upward normals as walkable, so tops depend on this.
      if (glm::dot(n, faceCentre - box.center) < 0) std::swap(b, c);
      g.triangles.insert(g.triangles.end(), {base + a, base + b, base + c});
    }
  }
}

StaticScene CollectStaticGeometry(const World& world) {
  StaticScene scene;
  for (Collider* c : world.FindObjectsOfType<Collider>()) {
    if (!Baked(*c)) continue;
    scene.solids.push_back(BoxOf(c->worldShape()));
    AddBox(scene.geometry, scene.solids.back());
  }
  return scene;
}

}  // namespace by
