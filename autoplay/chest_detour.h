#pragma once
// A closed chest close to the character is worth the few steps: walking in opens it, and its loot lands
// where the character picks it up on the way.
#include "autoplay/goal.h"

namespace by {

class Chest;

inline constexpr float kChestDetour = 7;  // metres from the character

// The nearest closed chest within the detour, as a goal to walk into; none without one.
Goal ChestOnTheWay(const PlayerView& player, const Avoided& avoided);
bool ChestStillClosed(const Goal& goal);

}  // namespace by
