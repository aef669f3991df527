#pragma once
// Keeps ground around the followed character in view on any screen. The follow camera's lens and offset
// are set for one screen; on a narrow one (a phone held upright) its sideways view shrinks with the aspect
// ratio, so this widens the field of view up to a limit and then moves the camera back along its offset,
// until `viewWidth` metres fit across at the character. A wide screen sees little ground between the
// character and the camera; the camera moves back until `viewBehind` metres of it show.
#include "platform/core/behaviour.h"

namespace by {

class VirtualCamera;

class FollowCameraFraming : public Behaviour {
 public:
  float viewWidth = 16;       // metres across, at the followed point, that stay in view
  float viewBehind = 0;       // metres of ground between the character and the camera that stay in view
  float maxFieldOfView = 70;  // vertical, degrees: how far the lens may widen before the camera moves back

  template <class D> static void Describe(D& d) {
    d("viewWidth", &FollowCameraFraming::viewWidth);
    d("viewBehind", &FollowCameraFraming::viewBehind);
    d("maxFieldOfView", &FollowCameraFraming::maxFieldOfView);
  }

  struct Framing {
    float fieldOfView;  // vertical, degrees
    float distanceScale;  // of the follow offset, at least 1
  };
  // For a camera `depth` metres in front of the followed point (along its view) with the given lens.
  static Framing Frame(float aspect, float depth, float fieldOfView, float maxFieldOfView, float viewWidth);
  // How far along `offset` (from the character) a camera looking along `forward` must be for the lower
  // edge of its view to meet the ground `viewBehind` metres before the character; 1 when it already does,
  // or when no distance would do.
  static float BehindScale(Vec3 offset, Vec3 forward, float fieldOfView, float viewBehind);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Remember(const VirtualCamera& camera);

  VirtualCamera* camera_ = nullptr;
  Vec3 baseOffset_{0};  // the offset and lens it was given, before framing
  float baseFieldOfView_ = 0;
  Vec3 framedOffset_{0};  // what it set last: another change means a new base
  float framedFieldOfView_ = 0;
};

}  // namespace by
