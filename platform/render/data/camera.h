#pragma once
// The camera that films the world. Virtual cameras (platform/camera) drive the main one.
// Its space is left-handed: +Z looks forward, +Y up; screen points are pixels from the bottom left.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace by {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  template <class D> static void Describe(D& d) {
    d("fieldOfView", &Camera::fieldOfView);
    d("orthographic", &Camera::orthographic);
    d("orthographicSize", &Camera::orthographicSize);
    d("nearClipPlane", &Camera::nearClipPlane);
    d("farClipPlane", &Camera::farClipPlane);
  }

  // The enabled camera tagged "MainCamera" (the first one enabled), else the first enabled camera.
  static Camera* main();

  float aspect() const;  // of the screen
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;  // to GL clip space, depth -1 ... 1

  // x, y in screen pixels; z is the distance in front of the camera (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The inverse: z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vec2 screen) const;
  // 0 ... 1 across the view, z as in WorldToScreenPoint.
  Vec3 WorldToViewportPoint(Vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
