#pragma once
// Angle-based smoothing of a rotation towards a target (used by the finish camera).
#include "platform/core/math.h"

namespace by::QuaternionExtensions {

Quat SmoothDamp(Quat current, Quat target, float& velocity, float smoothTime);

}  // namespace by::QuaternionExtensions
