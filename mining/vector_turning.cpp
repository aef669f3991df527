/*
 * Turns one vector towards another by splitting each into direction and length, stepping the two
 * separately and joining them again.
 */
#include "mining/vector_turning.h"

#include <algorithm>
#include <cmath>

namespace by {

namespace {
constexpr float kTiny = 1e-6f;

// Any axis at right angles to v.
Vec3 Perpendicular(Vec3 v) {
  Vec3 axis = glm::cross(v, kUp);
  // The cross product vanishes when v is parallel to kUp, so a second reference axis is needed
  // before normalising.
  if (SqrMagnitude(axis) < kTiny) axis = glm::cross(v, kRight);
  return glm::normalize(axis);
}
}  // namespace

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitudeDelta) {
  float fromLength = glm::length(current), toLength = glm::length(target);
  if (fromLength < kTiny || toLength < kTiny) return MoveTowards(current, target, maxMagnitudeDelta);
  Vec3 from = current / fromLength, to = target / toLength;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
  float length = MoveTowards(fromLength, toLength, maxMagnitudeDelta);
  if (angle < kTiny) return to * length;
  Vec3 axis = glm::cross(from, to);
  axis = SqrMagnitude(axis) < kTiny ? Perpendicular(from) : glm::normalize(axis);
  float turn = std::min(angle, maxRadians);
  return glm::angleAxis(turn, axis) * from * length;
}

}  // namespace by
