#pragma once
// Whether a level scene can be played at all: a character to steer, a joystick to steer it with, and a
// main building whose completion finishes the level.
#include "level_supply.h"
#include "problems.h"

namespace by::check {

// Adds a problem for each of the three a level scene lacks.
void CheckLevelPlayable(const LevelScene& level, Problems& problems);

}  // namespace by::check
