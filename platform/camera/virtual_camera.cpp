/*
 * Computes a virtual camera's pose each update: a damped follow position, then the distance that
 * frames a target group, then a damped rotation towards the aim. The order matters, since the
 * rotation is taken from the final position. The damping carries tracked_ and state_ over from the
 * last update, and valid_ tells whether they can be used.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera_rig.h"
#include "platform/camera/target_group.h"
#include "platform/core/registry.h"

namespace by {
namespace {

// Share of the remaining gap closed this frame, so that 99% is closed after `dampTime` seconds.
float DampFactor(float dampTime, float dt) {
  // No damping closes the gap even when dt is 0; with damping, a stopped clock moves nothing.
  if (dampTime <= 0 || dt <= 0) return dampTime <= 0 ? 1.0f : 0.0f;
  // With dampTime 1 and dt 0.5 this gives 0.9; two such steps leave 0.01 of the gap, just as one
  // full second does.
  return 1 - std::exp(std::log(0.01f) * dt / dampTime);
}

}  // namespace

const std::vector<std::pair<FollowSpace, const char*>>* EnumNames<FollowSpace>::Get() {
  static const std::vector<std::pair<FollowSpace, const char*>> names = {{FollowSpace::World, "World"},
                                                                         {FollowSpace::Target, "Target"}};
  return &names;
}

bool VirtualCamera::IsLive() const {
  auto* rig = World::Get().FindModule<CameraRig>();
  return rig && rig->liveCamera() == this;
}

void VirtualCamera::OnEnable() {
  stamp_ = CameraRig::Get().Enable(this);
  // Makes the next update snap to its goals instead of easing in from a stale pose.
  valid_ = false;
}

void VirtualCamera::OnDisable() { CameraRig::Get().Disable(this); }

void VirtualCamera::UpdateState(float dt) {
  GameObject* followTarget = follow.get();
  GameObject* aimTarget = lookAt.get();
  Vec3 position = followTarget ? FollowPosition(dt) : transform().position();
  // Must come before FrameGroup, which overwrites the orthographic size in this copy.
  state_.lens = lens;
  if (aimTarget) {
    Vec3 aim = TargetPoint(*aimTarget) + lookAtOffset;
    auto* group = aimTarget->GetComponent<CameraTargetGroup>();
    if (group && groupFramingSize > 0) position = FrameGroup(position, aim, group->BoundingRadius());
    state_.rotation = AimRotation(position, dt);
  } else {
    state_.rotation = transform().rotation();
  }
  state_.position = position;
  if (followTarget || aimTarget) transform().SetPositionAndRotation(state_.position, state_.rotation);
  valid_ = true;
}

Vec3 VirtualCamera::FollowPosition(float dt) {
  GameObject& target = *follow;
  Vec3 goal = TargetPoint(target);
  Quat axes = followSpace == FollowSpace::Target ? target.transform().rotation() : kIdentity;
  if (!valid_) tracked_ = goal;
  // The gap is turned into the follow axes so that each axis gets its own damping, then turned
  // back.
  Vec3 gap = glm::inverse(axes) * (goal - tracked_);
  for (int i = 0; i < 3; ++i) gap[i] *= DampFactor(followDamping[i], dt);
  tracked_ += axes * gap;
  // The offset is added after damping, so in target space it turns with the target at once.
  return tracked_ + axes * followOffset;
}

Quat VirtualCamera::AimRotation(Vec3 position, float dt) {
  Vec3 aim = TargetPoint(*lookAt) + lookAtOffset;
  Vec3 dir = aim - position;
  // A camera sitting on its aim has no direction to look in, so it keeps its last rotation.
  if (SqrMagnitude(dir) < 1e-10f) return state_.rotation;
  Quat goal = LookRotation(dir);
  if (!valid_) return goal;
  return Slerp(state_.rotation, goal, DampFactor(lookAtDamping, dt));
}

Vec3 VirtualCamera::FrameGroup(Vec3 position, Vec3 aim, float radius) {
  float halfView = std::tan(std::max(lens.fieldOfView, 1.0f) * kDeg2Rad * 0.5f);
  // A radius of 4, a framing size of 0.8 and a 90 degree view (halfView 1) give a distance of 5.
  float distance = radius / (groupFramingSize * halfView);
  // The upper bound is raised to the minimum if it lies below it, because std::clamp needs ordered
  // bounds.
  distance = std::clamp(distance, minimumDistance, std::max(minimumDistance, maximumDistance));
  state_.lens.orthographicSize = radius / groupFramingSize;
  Vec3 away = SafeNormalize(position - aim);
  if (SqrMagnitude(away) == 0) away = -kForward;
  return aim + away * distance;
}

BY_COMPONENT(VirtualCamera);

}  // namespace by
