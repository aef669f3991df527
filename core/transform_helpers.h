#pragma once
// Turning a transform over frames.
#include "platform/core/routine.h"
#include "platform/core/transform.h"

namespace by::TransformHelpers {

// Turns towards the look rotation of `direction` (up = world up) by at most `speed` degrees per second of
// game time, one step a frame, until the angle to the forward is 1 degree or less. Start it on a behaviour.
Routine RotateToDirection(Transform& transform, Vec3 direction, float speed);

}  // namespace by::TransformHelpers
