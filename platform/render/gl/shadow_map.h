#pragma once
// The sun's depth picture over the part of the world near the camera.
#include "platform/core/math.h"
#include "platform/render/gl/gl.h"

namespace by::gl {

class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Binds the map as the target, (re)creating it at that resolution.
  void Begin(int resolution);
  GLuint texture() const { return depth_; }
  int resolution() const { return size_; }

  // Light view-projection for a sun travelling along `lightDir`, covering a sphere of `radius` around
  // `center`; snapped to whole texels so that shadows do not shimmer as the camera moves.
  static glm::mat4 Fit(Vec3 lightDir, Vec3 center, float radius, int resolution);

 private:
  GLuint fbo_ = 0, depth_ = 0;
  int size_ = 0;
};

}  // namespace by::gl
