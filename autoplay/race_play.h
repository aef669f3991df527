#pragma once
// The autoplay bot in a bridge race: gathers blocks of its colour on its island until it has enough for
// the whole bridge (or the island has no more), walks through the island's adding and multiplying gates
// on the way and round the subtracting ones, builds the best exit bridge, and after the last bridge runs
// to the finish. It steers straight, without side steps: beside a bridge there is only water.
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace by {

class BackPackController;
class BridgeController;
class GateController;
class GroundItemZone;

class RacePlay {
 public:
  void NewLevel();
  // The joystick direction for this frame; zero to stand.
  Vec2 Frame(GameObject& player);

 private:
  Vec3 Goal(GameObject& player, BackPackController& pack);
  Vec3 ToBridge(Vec3 at, const BridgeController& bridge, bool carrying);
  GateController* GateOnTheWay(Vec3 at, const BridgeController& bridge) const;
  // The way to `goal` round any subtracting gate in between.
  Vec3 AroundBadGates(Vec3 at, Vec3 goal) const;

  Ref<GroundItemZone> zone_;
  Ref<BridgeController> bridge_;
  bool started_ = false;
};

}  // namespace by
