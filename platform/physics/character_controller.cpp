/*
 * Moves the character capsule by handing its world shape and the wanted motion to a CapsuleMover,
 * then adds the displacement that comes back to the transform. The grounded state stored by one
 * move is an input of the next. Displacements add up per frame so that velocity() can divide them
 * by the frame time.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(CharacterController);

LocalShape CharacterController::localShape() const {
  LocalShape s;
  s.kind = LocalShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.upright = true;
  return s;
}

// The colliders below the mover move with it.
void CharacterController::OnOwnerActivation(bool active) {
  Collider::OnOwnerActivation(active);
  if (active) World::Get().Module<PhysicsWorld>().RefreshBodies(gameObject());
}

void CharacterController::OnComponentDestroyed() {
  Collider::OnComponentDestroyed();
  if (auto* w = World::Get().FindModule<PhysicsWorld>()) w->RefreshBodies(gameObject());
}

CollisionFlags CharacterController::Move(Vec3 motion) {
  // A NaN or infinite component would end up in the transform's position, so such a motion is
  // dropped and the stored state stays as it was.
  if (!isLive() || !std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z))
    return kCollidedNone;
  PhysicsWorld::Filter filter;
  filter.triggers = false;
  filter.mover = this;
  CapsuleMover mover(World::Get().Module<PhysicsWorld>(), filter, {stepOffset, slopeLimit, std::max(skinWidth, 1e-4f)});
  MoverResult r = mover.Move(worldShape().capsule, motion, grounded_);
  transform().SetPosition(transform().position() + r.displacement);
  grounded_ = r.grounded;
  flags_ = static_cast<CollisionFlags>(r.flags);
  // The first move of a frame restarts the sum: moves of 0.1 and 0.2 along X in one frame leave
  // 0.3.
  if (frame_ != Time::frameCount()) {
    frame_ = Time::frameCount();
    frameMotion_ = Vec3(0);
  }
  frameMotion_ += r.displacement;
  // Listeners run last, with this move's position and flags already stored.
  Report(r, motion);
  return flags_;
}

Vec3 CharacterController::velocity() const {
  float dt = Time::deltaTime();
  if (frame_ != Time::frameCount() || dt <= 0) return Vec3(0);
  return frameMotion_ / dt;
}

void CharacterController::Report(const MoverResult& r, Vec3 motion) {
  std::vector<const Collider*> seen;
  Vec3 direction = SafeNormalize(motion);
  for (const MoverContact& c : r.contacts) {
    if (std::find(seen.begin(), seen.end(), c.collider) != seen.end()) continue;
    seen.push_back(c.collider);
    onColliderHit.SafeInvoke({this, c.collider, c.point, c.normal, direction, c.travelled});
  }
}

}  // namespace by
