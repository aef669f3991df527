#pragma once
// How an orbit camera turns: around which point, how fast when the finger rests near the screen's edge,
// how far a drag turns it, and the limits of its pitch.
#include "platform/core/registry.h"

namespace by {

struct RotationCameraSettings : Asset {
  Vec3 rotationPoint{0};           // orbited when the camera has no rotation-point transform
  Vec2 rotationSpeed{60, 30};      // automatic turn, degrees per second (x: yaw, y: pitch)
  Vec2 screenInnerEdge{0.5f, 0.5f};  // share of the half screen where automatic turning starts
  Vec2 screenOuterEdge{0.9f, 0.9f};  // where it reaches full speed; also the edge of the usable area
  Vec2 screenOffset{0};            // pixel offset of the screen centre
  Vec2 clampRotationX{-10, 80};    // pitch limits (min, max), degrees
  Vec2 manualModeSpeed{300, 300};  // degrees per full screen width / height of drag

  template <class D> static void Describe(D& d) {
    d("rotationPoint", &RotationCameraSettings::rotationPoint);
    d("rotationSpeed", &RotationCameraSettings::rotationSpeed);
    d("screenInnerEdge", &RotationCameraSettings::screenInnerEdge);
    d("screenOuterEdge", &RotationCameraSettings::screenOuterEdge);
    d("screenOffset", &RotationCameraSettings::screenOffset);
    d("clampRotationX", &RotationCameraSettings::clampRotationX);
    d("manualModeSpeed", &RotationCameraSettings::manualModeSpeed);
  }
};

}  // namespace by
