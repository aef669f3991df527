/*
 * Packs the fields of the primitive colliders into a LocalShape of the matching kind, leaving what
 * that kind does not use at its defaults; Collider::worldShape() then carries the result through
 * ToWorld.
 */
#include "platform/physics/colliders.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(BoxCollider);
BY_COMPONENT(SphereCollider);
BY_COMPONENT(CapsuleCollider);

LocalShape BoxCollider::localShape() const {
  LocalShape s;
  s.kind = LocalShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

LocalShape SphereCollider::localShape() const {
  LocalShape s;
  s.kind = LocalShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

LocalShape CapsuleCollider::localShape() const {
  LocalShape s;
  s.kind = LocalShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

}  // namespace by
