#pragma once
// What the creatures share: the red flash of their boxes when hit, things dropped around them, and their
// sounds, played through the level interface's sound player.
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

// Plays a sound event through the level interface; nothing without one, or without an interface.
void PlaySound(const std::shared_ptr<Asset>& soundEvent);

}  // namespace creature_effects
}  // namespace by
