#include "platform/nav/nav_mesh_obstacle.h"

#include "platform/core/registry.h"

namespace by {
BY_COMPONENT(NavMeshObstacle);
}  // namespace by
