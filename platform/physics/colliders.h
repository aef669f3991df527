#pragma once
// The primitive colliders scenes place: boxes, spheres and capsules, sized in their object's local space.
#include "platform/physics/collider.h"

namespace by {

class BoxCollider : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{1};

  template <class D> static void Describe(D& d) {
    DescribeCommon(d);
    d("center", &BoxCollider::center);
    d("size", &BoxCollider::size);
  }
  LocalShape localShape() const override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;

  template <class D> static void Describe(D& d) {
    DescribeCommon(d);
    d("center", &SphereCollider::center);
    d("radius", &SphereCollider::radius);
  }
  LocalShape localShape() const override;
};

class CapsuleCollider : public Collider {
 public:
  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;   // end to end, along `direction`
  int direction = 1;  // 0 X, 1 Y, 2 Z

  template <class D> static void Describe(D& d) {
    DescribeCommon(d);
    d("center", &CapsuleCollider::center);
    d("radius", &CapsuleCollider::radius);
    d("height", &CapsuleCollider::height);
    d("direction", &CapsuleCollider::direction);
  }
  LocalShape localShape() const override;
};

}  // namespace by
