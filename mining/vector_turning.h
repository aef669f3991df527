#pragma once
// Turning a direction towards another by a bounded angle, as a character turns to face what it works on.
#include "platform/core/math.h"

namespace by {

// A horizontal direction shorter than this is no direction to turn to.
inline constexpr float kMinTurnDirection = 0.00001f;

// Rotates `current` towards `target` by at most maxRadians and moves its length towards the target's by
// at most maxMagnitudeDelta. A zero vector on either side moves straight towards the target.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxMagnitudeDelta);

}  // namespace by
