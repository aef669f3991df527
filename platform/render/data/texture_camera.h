#pragma once
// A camera that films a small part of the world into an offscreen texture for the UI to show (a model on
// a showcase, in a panel). It draws only while a camera image is on screen, and only the renderers within
// its far plane. The first one enabled is the one drawn.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace by {

class TextureCamera : public Behaviour {
 public:
  float fieldOfView = 40;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 10;
  int width = 256, height = 256;  // the texture's pixels
  Vec4 backgroundColor{0, 0, 0, 0};  // see-through by default, so the panel shows around the model

  template <class D> static void Describe(D& d) {
    d("fieldOfView", &TextureCamera::fieldOfView);
    d("nearClipPlane", &TextureCamera::nearClipPlane);
    d("farClipPlane", &TextureCamera::farClipPlane);
    d("width", &TextureCamera::width);
    d("height", &TextureCamera::height);
    d("backgroundColor", &TextureCamera::backgroundColor);
  }

  // The enabled texture camera, when some image shows its picture; else null.
  static TextureCamera* shown();
  // The first enabled texture camera.
  static TextureCamera* active();

  glm::mat4 viewProjection() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
