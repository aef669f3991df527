#pragma once
// An obstacle of the navigation layer: a carving one cuts its box, grown by the walkers' radius, out of the
// walkable mesh while it is active and enabled, and follows its object's moves. Solid colliders on the
// same object are not baked into the mesh, so that the way opens again when the obstacle goes. A
// non-carving obstacle changes no path.
#include "platform/core/behaviour.h"

namespace by {

class NavMeshObstacle : public Behaviour {
 public:
  Vec3 center{0};
  Vec3 size{1};
  bool carving = false;

  template <class D> static void Describe(D& d) {
    d("center", &NavMeshObstacle::center);
    d("size", &NavMeshObstacle::size);
    d("carving", &NavMeshObstacle::carving);
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
