#pragma once
// An obstacle of the navigation layer: agents path around its box, and a carving one cuts its footprint
// out of the walkable mesh. Until the navigation layer reads it, it only records what it asks for.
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
};

}  // namespace by
