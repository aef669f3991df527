#pragma once
// The autoplay bot in a bridge race: gathers blocks of its colour on its island until it has enough for
// the whole bridge (or the island has no more), walks through the island's adding and multiplying gates
// on the way and round the subtracting ones, builds the best exit bridge, and after the last bridge runs
// to the finish. It steers straight, without side steps: beside a bridge there is only water, so on a
// bridge it only goes on or straight back. The race's gates, islands and finish are found once a race.
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace by {

class BackPackController;
class BridgeController;
class BridgeRaceFinishZone;
class GateController;
class GroundItemZone;
struct ThingConfig;

class RacePlay {
 public:
  void NewLevel();
  // The joystick direction for this frame; zero to stand.
  Vec2 Frame(GameObject& player);

 private:
  void FindTheRace(Vec3 at);
  Vec3 Goal(GameObject& player, BackPackController& pack);
  // The island's exit bridge the racer stands on, if any.
  BridgeController* BridgeUnder(Vec3 at) const;
  Vec3 ToBridge(Vec3 at, const BridgeController& bridge, bool carrying);
  GateController* GateOnTheWay(Vec3 at, const BridgeController& bridge) const;
  // The nearest block of its colour on its island that it can fetch without touching a subtracting gate.
  std::optional<Vec3> NearestSafeBlock(Vec3 at, const ThingConfig* colour) const;
  // The first subtracting gate on the straight way from a to b, if any.
  const GateController* BadGateBetween(Vec3 a, Vec3 b) const;
  // The way to `goal` round any subtracting gate in between: the goal, or a point aside of the first.
  Vec3 AroundBadGates(Vec3 at, Vec3 goal) const;

  Ref<GroundItemZone> zone_;
  Ref<BridgeController> bridge_;
  Ref<BridgeRaceFinishZone> finish_;
  std::vector<Ref<GateController>> gates_;  // a used gate is gone
  bool started_ = false;
};

}  // namespace by
