/*
 * Projects the point onto the line by dot product and scales the fraction to steps, unclamped.
 */
#include "race/bridge_line.h"

#include <limits>

namespace by {

float BridgeLine::IndexOf(Vec3 point) const {
  Vec3 d = end - start;
  float length2 = glm::dot(d, d);
  if (length2 < std::numeric_limits<float>::epsilon()) return 0;
  return glm::dot(point - start, d) / length2 * static_cast<float>(Segments());
}

}  // namespace by
