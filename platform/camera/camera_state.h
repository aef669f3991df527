#pragma once
// A camera pose with its lens, and the blend curves between two of them.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/serialize.h"

namespace by {

struct LensSettings {
  float fieldOfView = 60;  // vertical, degrees
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  template <class D> static void Describe(D& d) {
    d("fieldOfView", &LensSettings::fieldOfView);
    d("orthographicSize", &LensSettings::orthographicSize);
    d("nearClipPlane", &LensSettings::nearClipPlane);
    d("farClipPlane", &LensSettings::farClipPlane);
  }
};

struct CameraState {
  Vec3 position{0};
  Quat rotation{kIdentity};
  LensSettings lens;
};

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

template <>
struct EnumNames<BlendStyle> {
  static const std::vector<std::pair<BlendStyle, const char*>>* Get();
};

struct BlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2;  // seconds

  template <class D> static void Describe(D& d) {
    d("style", &BlendDefinition::style);
    d("time", &BlendDefinition::time);
  }
  bool IsCut() const { return style == BlendStyle::Cut || time <= 0; }
};

// The eased share of the way at t in [0, 1].
float BlendWeight(BlendStyle style, float t);
// Positions and lenses interpolate, rotations turn along the shortest arc.
CameraState Interpolate(const CameraState& a, const CameraState& b, float weight);

}  // namespace by
