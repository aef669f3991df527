#pragma once
// A virtual camera: a pose the rig can give the main camera. It follows a target with an offset and
// damping, turns to look at a target (or a target group, which it can frame), and carries a lens.
// The enabled one with the highest priority is live; on a tie the most recently enabled one wins.
#include <cstdint>

#include "platform/camera/camera_state.h"
#include "platform/core/behaviour.h"

namespace by {

enum class FollowSpace { World, Target };  // axes of the follow offset and of its damping

template <>
struct EnumNames<FollowSpace> {
  static const std::vector<std::pair<FollowSpace, const char*>>* Get();
};

class VirtualCamera : public Behaviour {
 public:
  int priority = 10;
  Ref<GameObject> follow;
  Ref<GameObject> lookAt;
  Vec3 followOffset{0, 6, -8};
  FollowSpace followSpace = FollowSpace::World;
  // Seconds to close 99% of the gap after a target move, per axis; 0 sticks to the target.
  Vec3 followDamping{1, 1, 1};
  Vec3 lookAtOffset{0};
  float lookAtDamping = 0;
  LensSettings lens;
  // With a target group to look at: the share of the view's height its bounding sphere fills (the
  // camera moves along its offset to achieve it); 0 keeps the offset's distance.
  float groupFramingSize = 0;
  float minimumDistance = 1;
  float maximumDistance = 500;

  template <class D> static void Describe(D& d) {
    d("priority", &VirtualCamera::priority);
    d("follow", &VirtualCamera::follow);
    d("lookAt", &VirtualCamera::lookAt);
    d("followOffset", &VirtualCamera::followOffset);
    d("followSpace", &VirtualCamera::followSpace);
    d("followDamping", &VirtualCamera::followDamping);
    d("lookAtOffset", &VirtualCamera::lookAtOffset);
    d("lookAtDamping", &VirtualCamera::lookAtDamping);
    d("lens", &VirtualCamera::lens);
    d("groupFramingSize", &VirtualCamera::groupFramingSize);
    d("minimumDistance", &VirtualCamera::minimumDistance);
    d("maximumDistance", &VirtualCamera::maximumDistance);
  }

  const CameraState& state() const { return state_; }
  // Enabling order; larger is more recent.
  uint64_t activationStamp() const { return stamp_; }
  bool IsLive() const;
  // The next update jumps to the target without damping (after a teleport, say).
  void SnapToTarget() { valid_ = false; }

  // The rig's per-frame step: moves the camera's own transform to the new pose.
  void UpdateState(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 FollowPosition(float dt);
  Quat AimRotation(Vec3 position, float dt);
  Vec3 FrameGroup(Vec3 position, Vec3 aimPoint, float radius);

  CameraState state_;
  Vec3 tracked_{0};  // the damped follow point
  uint64_t stamp_ = 0;
  bool valid_ = false;
};

}  // namespace by
