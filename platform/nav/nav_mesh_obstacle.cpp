/*
 * Keeps an obstacle registered with the world's navigation while it is enabled; on disable the
 * module may be absent.
 */
#include "platform/nav/nav_mesh_obstacle.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh.h"

namespace by {
BY_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::OnEnable() { World::Get().Module<NavMeshWorld>().Register(*this); }

void NavMeshObstacle::OnDisable() {
  if (auto* nav = World::Get().FindModule<NavMeshWorld>()) nav->Unregister(*this);
}

}  // namespace by
