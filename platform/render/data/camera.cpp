/*
 * Keeps enabled cameras in the render scene's list and converts points between world, viewport and
 * screen. WorldToScreenPoint goes through the two matrices, while ScreenToWorldPoint computes
 * straight from the field of view and aspect, so a change to one path must be matched in the
 * other.
 */
#include "platform/render/data/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/registry.h"
#include "platform/render/data/render_scene.h"
#include "platform/render/data/screen.h"

namespace by {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : RenderScene::Get().cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::OnEnable() { SetMember(RenderScene::Get().cameras, this, true); }
void Camera::OnDisable() { SetMember(RenderScene::Get().cameras, this, false); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

glm::mat4 Camera::worldToCameraMatrix() const {
  // Built from position and rotation alone, so the object's scale does not distort the view.
  glm::mat4 pose = glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
  Vec4 clip = projectionMatrix() * view;
  float w = orthographic ? 1.0f : clip.w;
  // Keeps the sign while avoiding a division by zero for points level with the camera.
  if (std::abs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  float nx = screen.x / Screen::width() * 2 - 1;
  float ny = screen.y / Screen::height() * 2 - 1;
  // Half the view's height at that distance: 60 degrees at z = 10 gives 10 * tan(30°), about 5.77.
  float halfH = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * kDeg2Rad * 0.5f);
  Vec3 local{nx * halfH * aspect(), ny * halfH, screen.z};
  return transform().position() + transform().rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // Perspective rays spread from the camera's position; orthographic ones run parallel.
  Vec3 dir = orthographic ? transform().forward() : SafeNormalize(origin - transform().position());
  return Ray{origin, dir};
}

BY_COMPONENT(Camera);

}  // namespace by
