#pragma once
// Which exit bridge of an island a racer of a colour should build: the last one already holding steps of
// its colour; else the one with the fewest steps of other colours (a bridge complete in one colour counts
// as free), the nearest start among equals.
#include "platform/core/math.h"

namespace by {

class BridgeController;
class GroundItemZone;
struct ThingConfig;

BridgeController* BestExitBridge(const GroundItemZone& zone, const ThingConfig* colour, Vec3 from);
// The first island whose enter bridges hold the bridge; none when no island does (the finish lies behind).
GroundItemZone* ZoneBehind(const BridgeController* bridge);

}  // namespace by
