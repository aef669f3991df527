#pragma once
// The six planes of a view-projection, for throwing away boxes that cannot be seen.
#include "platform/core/math.h"

namespace by::gl {

struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const glm::mat4& viewProj);
  // False only when the sphere lies wholly outside.
  bool Overlaps(Vec3 center, float radius) const;
};

}  // namespace by::gl
