#pragma once
// What both merchants do with the player near: turn a figure towards them.
#include "platform/core/transform.h"

namespace by {

// Turns `figure` about the vertical towards `target` by the share `dt * damping` of the way.
void TurnTowards(Transform& figure, Vec3 target, float dt, float damping);

}  // namespace by
