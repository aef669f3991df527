/*
 * Holds the arithmetic of a camera blend: BlendWeight eases the elapsed share of time, and
 * Interpolate applies the resulting weight to position, rotation and lens alike. It also gives the
 * blend styles their names.
 */
#include "platform/camera/camera_state.h"

namespace by {

const std::vector<std::pair<BlendStyle, const char*>>* EnumNames<BlendStyle>::Get() {
  static const std::vector<std::pair<BlendStyle, const char*>> names = {
      {BlendStyle::Cut, "Cut"},       {BlendStyle::EaseInOut, "EaseInOut"}, {BlendStyle::EaseIn, "EaseIn"},
      {BlendStyle::EaseOut, "EaseOut"}, {BlendStyle::HardIn, "HardIn"},     {BlendStyle::HardOut, "HardOut"},
      {BlendStyle::Linear, "Linear"}};
  return &names;
}

float BlendWeight(BlendStyle style, float t) {
  t = Clamp01(t);
  switch (style) {
    case BlendStyle::Cut: return 1;
    // Slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625, and t = 0.5 gives 0.5.
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case BlendStyle::EaseIn: return t * t;
    // EaseIn mirrored, fast first: t = 0.25 gives 1 - 0.5625 = 0.4375, where EaseIn gives 0.0625.
    case BlendStyle::EaseOut: return 1 - (1 - t) * (1 - t);
    case BlendStyle::HardIn: return t * t * t;
    case BlendStyle::HardOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case BlendStyle::Linear: return t;
  }
  return t;
}

CameraState Interpolate(const CameraState& a, const CameraState& b, float w) {
  CameraState s;
  s.position = glm::mix(a.position, b.position, w);
  s.rotation = Slerp(a.rotation, b.rotation, w);
  s.lens.fieldOfView = Lerp(a.lens.fieldOfView, b.lens.fieldOfView, w);
  s.lens.orthographicSize = Lerp(a.lens.orthographicSize, b.lens.orthographicSize, w);
  s.lens.nearClipPlane = Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, w);
  s.lens.farClipPlane = Lerp(a.lens.farClipPlane, b.lens.farClipPlane, w);
  return s;
}

}  // namespace by
