#pragma once
// Vector and rotation helpers with the engine's conventions: Y up, +Z forward, left-handed,
// Euler angles in degrees applied Z, then X, then Y.
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace by {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kLowestFloat = std::numeric_limits<float>::lowest();
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;
// Vectors shorter than this have no usable direction.
inline constexpr float kMinDirection = 1e-5f;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Quat kIdentity{1, 0, 0, 0};

float SqrMagnitude(Vec3 v);
float SqrDistance(Vec3 a, Vec3 b);
Vec3 SafeNormalize(Vec3 v);
Vec3 Flat(Vec3 v);  // drops the height

Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat q);  // each in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Angle(Quat a, Quat b);  // degrees
float Angle(Vec3 a, Vec3 b);  // degrees
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat Slerp(Quat a, Quat b, float t);  // t clamped to [0, 1]

float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference, -180 ... 180
// Critically damped smoothing; maxSpeed infinite by default.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
// The same on each axis, without a speed limit.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
int RoundToInt(float v);  // halves to even
int FloorToInt(float v);
int CeilToInt(float v);
bool Approximately(float a, float b);

}  // namespace by
