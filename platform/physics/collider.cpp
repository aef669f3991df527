/*
 * Turns local shapes into world shapes under an object's transform, and tells the PhysicsWorld
 * when a collider is activated, toggled, reparented or destroyed. Activation registers the
 * collider; deactivation and the enabled flag only report a change of liveness, and destruction
 * unregisters it. Outside activation the world is looked up with FindModule and skipped when there
 * is none.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace by {
namespace {

// Height scales along the axis, the radius by the larger of the other two scales. On the Y axis
// with radius 0.5, height 2 and scale (1, 3, 2), the radius becomes 1 and the half core 2 * 3 / 2
// - 1 = 2. A height shorter than both caps leaves a half core of 0, a sphere.
geom::Shape CapsuleToWorld(const LocalShape& s, const Transform& t) {
  Vec3 scale = glm::abs(t.lossyScale());
  int axis = std::clamp(s.direction, 0, 2);
  Vec3 dir{0};
  dir[axis] = 1;
  if (!s.upright) dir = t.rotation() * dir;
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float radius = std::abs(s.radius) * across;
  float halfCore = std::max(0.0f, std::abs(s.height) * scale[axis] / 2 - radius);
  Vec3 c = t.TransformPoint(s.center);
  return geom::Shape::Of(geom::Capsule{c - dir * halfCore, c + dir * halfCore, radius});
}

}  // namespace

geom::Shape ToWorld(const LocalShape& s, const Transform& t) {
  Vec3 scale = glm::abs(t.lossyScale());
  switch (s.kind) {
    case LocalShape::Kind::Box:
      return geom::Shape::Of(
          geom::Box{t.TransformPoint(s.center), glm::mat3_cast(t.rotation()), glm::abs(s.size) * scale / 2.0f});
    case LocalShape::Kind::Sphere: {
      Vec3 c = t.TransformPoint(s.center);
      return geom::Shape::Of(geom::Capsule{c, c, std::abs(s.radius) * std::max({scale.x, scale.y, scale.z})});
    }
    case LocalShape::Kind::Capsule:
      return CapsuleToWorld(s, t);
  }
  return {};
}

bool Collider::isLive() const { return enabled_ && IsAlive() && gameObject().activeInHierarchy(); }

void Collider::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (auto* w = World::Get().FindModule<PhysicsWorld>()) w->OnLiveChanged(*this);
}

void Collider::OnOwnerActivation(bool active) {
  if (active) {
    World::Get().Module<PhysicsWorld>().Register(*this);
  } else if (auto* w = World::Get().FindModule<PhysicsWorld>()) {
    w->OnLiveChanged(*this);
  }
}

void Collider::OnTransformParentChanged() {
  if (auto* w = World::Get().FindModule<PhysicsWorld>()) w->RefreshBodies(gameObject());
}

void Collider::OnComponentDestroyed() {
  if (auto* w = World::Get().FindModule<PhysicsWorld>()) w->Unregister(*this);
}

}  // namespace by
