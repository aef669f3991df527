/*
 * Provides stateless vector, rotation and easing arithmetic. Angles are degrees at the interface
 * and radians inside. Euler and EulerAngles must keep the same axis order to stay inverses, and
 * SmoothDamp keeps its momentum in the caller's velocity, which has to persist between steps.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace by {

float SqrMagnitude(Vec3 v) { return glm::dot(v, v); }
float SqrDistance(Vec3 a, Vec3 b) { return SqrMagnitude(a - b); }

Vec3 SafeNormalize(Vec3 v) {
  float m = std::sqrt(SqrMagnitude(v));
  // A vector too short to have a reliable direction becomes zero, which LookRotation tests for.
  return m > 1e-5f ? v / m : Vec3(0);
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg2Rad, SafeNormalize(axis)); }

Quat Euler(float x, float y, float z) {
  // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat Euler(Vec3 d) { return Euler(d.x, d.y, d.z); }

static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 EulerAngles(Quat q) {
  // Inverse of Y * X * Z: read X from the rotated forward's height, then Y and Z.
  glm::mat3 m = glm::mat3_cast(q);
  // m columns are the rotated basis vectors (right, up, forward).
  float sx = -m[2][1];
  // Rounding can push the sine just past 1, where asin returns NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near straight up or down, yaw and roll turn about the same axis, so roll is fixed at 0 and
    // yaw is read from the right vector.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = SafeNormalize(forward);
  if (SqrMagnitude(f) == 0) return kIdentity;
  Vec3 r = glm::cross(up, f);
  // If up is parallel to forward the cross product vanishes, so another axis stands in; kForward
  // serves when forward itself is nearly vertical.
  if (SqrMagnitude(r) < 1e-10f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  r = SafeNormalize(r);
  Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value.
  float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  // Rotations within about 0.16 degrees count as equal, which makes RotateTowards land exactly on
  // its target.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

float Angle(Vec3 a, Vec3 b) {
  float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (denom < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Also works for a descending range: from 10 to 0, the value 2.5 gives 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float sq = SqrMagnitude(d);
  // A negative maxDelta moves away from the target; without the sign test its square could pass as
  // arrival.
  if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
  return current + d / std::sqrt(sq) * maxDelta;
}

float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// Follows a critically damped spring; e is a polynomial approximation of exp(-x), which keeps the
// step stable at long frame times.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  // Capping the gap at maxSpeed * smoothTime limits the speed while the target is far away.
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Both comparisons agree when the step has reached or crossed the target; it then stops there
  // with zero velocity.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = deltaTime > 0 ? (out - original) / deltaTime : 0;
  }
  return out;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return Vec3(SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
              SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
              SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime));
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // default rounding mode: to even
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

bool Approximately(float a, float b) {
  // The tolerance grows with the values, 0.001 at 1000, while the kFloatEpsilon term takes over
  // near zero.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloatEpsilon * 8);
}

}  // namespace by
