#pragma once
// The texture camera's picture: a colour texture the UI samples, with its own depth buffer to draw into.
#include "platform/render/gl/gl.h"

namespace by::gl {

class CameraTexture {
 public:
  CameraTexture() = default;
  ~CameraTexture();
  CameraTexture(const CameraTexture&) = delete;
  CameraTexture& operator=(const CameraTexture&) = delete;

  // Binds it as the target, (re)creating it at that size.
  void Begin(int width, int height);
  GLuint texture() const { return color_; }  // 0 before the first Begin

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace by::gl
