#include "platform/render/gl/frustum.h"

namespace by::gl {

Frustum::Frustum(const glm::mat4& m) {
  glm::mat4 t = glm::transpose(m);
  // Rows of the matrix combined: left, right, bottom, top, near, far (clip depth -1 ... 1).
  planes[0] = t[3] + t[0];
  planes[1] = t[3] - t[0];
  planes[2] = t[3] + t[1];
  planes[3] = t[3] - t[1];
  planes[4] = t[3] + t[2];
  planes[5] = t[3] - t[2];
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
}

bool Frustum::Overlaps(Vec3 c, float r) const {
  for (const Vec4& p : planes)
    if (glm::dot(Vec3(p), c) + p.w < -r) return false;
  return true;
}

}  // namespace by::gl
