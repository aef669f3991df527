/*
 * Turns a rotation towards a target by damping the angle between them and using the result as a
 * Slerp fraction.
 */
#include "core/quaternion_extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace by::QuaternionExtensions {

Quat SmoothDamp(Quat current, Quat target, float& velocity, float smoothTime) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // acos within its domain.
  float a = std::min(std::abs(glm::dot(current, target)), 1.0f);
  if (a > 0.999999f) return target;
  float angle = 2.0f * std::acos(a) * kRad2Deg;
  if (angle <= 0) return target;
  float d = DeltaAngle(angle, 0);
  // If 90 degrees remain and damping leaves 72, t is 1 - 72 / 90 = 0.2.
  float t = 1.0f - by::SmoothDamp(angle, angle + d, velocity, smoothTime, Time::deltaTime()) / angle;
  return Slerp(current, target, t);
}

}  // namespace by::QuaternionExtensions
