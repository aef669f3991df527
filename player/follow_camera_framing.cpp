#include "player/follow_camera_framing.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/core/registry.h"
#include "platform/render/data/screen.h"

namespace by {

BY_COMPONENT(FollowCameraFraming);

FollowCameraFraming::Framing FollowCameraFraming::Frame(float aspect, float depth, float fieldOfView,
                                                        float maxFieldOfView, float viewWidth) {
  if (aspect <= 0 || depth <= 0) return {fieldOfView, 1};
  float halfWidth = viewWidth / 2;
  // The vertical field of view whose sideways half-angle reaches halfWidth at depth.
  float wanted = 2 * std::atan(halfWidth / (depth * aspect)) / kDeg2Rad;
  float fov = std::clamp(wanted, fieldOfView, std::max(fieldOfView, maxFieldOfView));
  float seen = depth * std::tan(fov * kDeg2Rad / 2) * aspect;
  return {fov, std::max(1.0f, halfWidth / seen)};
}

float FollowCameraFraming::BehindScale(Vec3 offset, Vec3 forward, float fieldOfView, float viewBehind) {
  Vec3 ahead(forward.x, 0, forward.z);
  float length = glm::length(ahead);
  if (viewBehind <= 0 || length < 1e-5f || offset.y <= 0) return 1;
  ahead /= length;
  float back = -glm::dot(Vec3(offset.x, 0, offset.z), ahead);  // the camera's distance behind, on the ground
  float lowest = std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) + fieldOfView * kDeg2Rad / 2;  // below level
  if (lowest <= 0) return 1;
  // Where the lower edge meets the ground, before the character, per unit of offset.
  float reach = back - offset.y * std::cos(lowest) / std::sin(lowest);
  return reach > 0 ? std::max(1.0f, viewBehind / reach) : 1;
}

void FollowCameraFraming::Start() {
  camera_ = GetComponent<VirtualCamera>();
  if (camera_) Remember(*camera_);
}

void FollowCameraFraming::Remember(const VirtualCamera& camera) {
  baseOffset_ = camera.followOffset;
  baseFieldOfView_ = camera.lens.fieldOfView;
}

void FollowCameraFraming::LateUpdate() {
  if (!camera_ || Screen::height() <= 0) return;
  // Someone else (the remote configuration, say) set the camera since: frame from theirs.
  if (camera_->followOffset != framedOffset_ || camera_->lens.fieldOfView != framedFieldOfView_) Remember(*camera_);
  float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  float depth = glm::dot(-baseOffset_, transform().forward());
  Framing f = Frame(aspect, depth, baseFieldOfView_, maxFieldOfView, viewWidth);
  float scale = std::max(f.distanceScale, BehindScale(baseOffset_, transform().forward(), f.fieldOfView, viewBehind));
  framedOffset_ = camera_->followOffset = baseOffset_ * scale;
  framedFieldOfView_ = camera_->lens.fieldOfView = f.fieldOfView;
}

}  // namespace by
