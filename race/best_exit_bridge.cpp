/*
 * Chooses a racer's next bridge in two passes, first for one it has already begun and then for the
 * least occupied one, and finds the island a bridge leads to.
 */
#include "race/best_exit_bridge.h"

#include <limits>

#include "platform/core/world.h"
#include "race/bridge_controller.h"
#include "race/ground_item_zone.h"

namespace by {

BridgeController* BestExitBridge(const GroundItemZone& zone, const ThingConfig* colour, Vec3 from) {
  const auto& bridges = zone.ExitBridges();
  if (bridges.empty()) return nullptr;
  for (auto it = bridges.rbegin(); it != bridges.rend(); ++it)
    if (*it && (*it)->GetThingsCount(colour) > 0) return it->get();
  BridgeController* best = bridges.front().get();
  int fewest = std::numeric_limits<int>::max();
  float nearest = std::numeric_limits<float>::max();
  for (auto& bridge : bridges) {
    if (!bridge) continue;
    // No bridge here holds own steps, as the first pass would have returned it. Six mixed steps
    // count as 6, while a bridge full in one colour counts 0 and ties with an empty one. Squared
    // distance is enough to settle such ties.
    int others = bridge->FullyCompletedForSomeone() ? 0 : bridge->TotalThingsCount() - bridge->GetThingsCount(colour);
    Vec3 d = bridge->StartPoint() - from;
    float distance = glm::dot(d, d);
    if (others < fewest || (others == fewest && distance < nearest)) {
      best = bridge.get();
      fewest = others;
      nearest = distance;
    }
  }
  return best;
}

GroundItemZone* ZoneBehind(const BridgeController* bridge) {
  for (auto* zone : FindObjectsOfType<GroundItemZone>())
    for (auto& enter : zone->EnterBridges())
      if (enter.get() == bridge) return zone;
  return nullptr;
}

}  // namespace by
