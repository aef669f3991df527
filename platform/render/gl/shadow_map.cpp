/*
 * Readies a square depth texture as the render target and computes the light's matrix for drawing
 * into it; Begin and Fit must get the same resolution, or Fit's snapping misses the real texels.
 */
#include "platform/render/gl/shadow_map.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace by::gl {

ShadowMap::~ShadowMap() {
  if (!ContextAlive()) return;
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::Begin(int resolution) {
  if (resolution != size_) {
    if (!depth_) glGenTextures(1, &depth_);
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    size_ = resolution;
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    SampleLinearClamped();
    // The box shader's sampler2DShadow needs compare mode: a lookup returns how much of the
    // sampled area is lit, not a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour output is turned off.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::Fit(Vec3 lightDir, Vec3 center, float radius, int resolution) {
  Vec3 dir = SafeNormalize(lightDir);
  if (SqrMagnitude(dir) == 0) dir = Vec3(0, -1, 0);
  // A nearly vertical light would run almost parallel to kUp, leaving the view no stable sideways
  // axis.
  Vec3 up = std::abs(dir.y) > 0.95f ? kForward : kUp;
  glm::mat4 view = glm::lookAtLH(Vec3(0), dir, up);
  // Snap the centre, in light space, to the texel grid.
  Vec3 c = Vec3(view * Vec4(center, 1));
  // With radius 40 and resolution 2048 a texel is 80 / 2048 = 0.0390625, so x = 1 snaps down to 25
  // texels, 0.9765625.
  float texel = 2 * radius / static_cast<float>(resolution);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  glm::mat4 proj = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - radius * 3, c.z + radius * 3);
  return proj * view;
}

}  // namespace by::gl
