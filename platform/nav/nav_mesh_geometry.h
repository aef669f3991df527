#pragma once
// The surfaces the walkable mesh is built on: every live solid collider of the world that stands still
// (no character mover or rigid body on it or above it) and carries no navigation obstacle, since
// obstacles are carved in and out live instead of being baked.
#include <vector>

#include "platform/nav/nav_mesh_backend.h"
#include "platform/physics/geometry.h"

namespace by {

class World;

struct StaticScene {
  NavGeometry geometry;
  // The solids as boxes (round ones as their bounds): Recast sees only their surfaces, so the floor
  // inside a solid taller than a walker would read as walkable.
  std::vector<geom::Box> solids;
};

StaticScene CollectStaticGeometry(const World& world);
// The box's twelve triangles, each wound so that its normal points out of the box.
void AddBox(NavGeometry& g, const geom::Box& box);

}  // namespace by
