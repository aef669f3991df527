#pragma once
// What zombies and sheep share when they are hit: the red flash of their boxes and things dropped around
// them.
#include <vector>

#include "core/thing_config.h"
#include "platform/core/game_object.h"

namespace by {

class BoxRenderer;
class DropItemController;

namespace creature_effects {

constexpr float kFlashHalfSeconds = 0.3f;
constexpr float kDropFlightSeconds = 0.5f;

// Every box of the creature, with its colour at creation (the colour a flash returns to).
struct Boxes {
  std::vector<Ref<BoxRenderer>> renderers;
  std::vector<Vec4> colors;
  void Collect(GameObject& creature);
  // Tints every box towards red over 0.3 s and back over 0.3 s.
  void Flash() const;
};

// A new thing of the kind at `at`, handed to the ground: it lands half a unit up and one unit off in a
// random horizontal direction, and nobody can pick it up while it flies.
void DropNew(DropItemController* drops, const ThingConfigPtr& kind, Vec3 at);

}  // namespace creature_effects
}  // namespace by
