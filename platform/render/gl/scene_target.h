#pragma once
// An offscreen colour and depth buffer for drawing the world at a lower resolution than the output, and
// stretching that picture over the default framebuffer.
#include "platform/render/gl/gl.h"

namespace by::gl {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the buffer as the target, (re)creating it at that size.
  void Begin(int width, int height);
  // Copies it over the whole default framebuffer of that size, filtered.
  void StretchOver(int width, int height);

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace by::gl
