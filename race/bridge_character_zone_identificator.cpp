/*
 * Records a racer's island, counts the changes and lets the bots choose their brains by that
 * count.
 */
#include "race/bridge_character_zone_identificator.h"

#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "race/bridge_game_bot_ai_controller.h"
#include "race/ground_item_zone.h"

namespace by {

BY_COMPONENT(BridgeCharacterZoneIdentificator);

bool BridgeCharacterZoneIdentificator::SetActiveZone(GroundItemZone* zone) {
  if (activeZone_.get() == zone) return false;
  activeZone_ = zone;
  // Every change counts, even a return to an earlier island. The count must rise before the calls
  // below, because the bots compare it with their own.
  ++activeZoneId_;
  if (auto* bot = gameObject().GetComponent<BridgeGameBotAIController>()) {
    bot->UpdateMyZoneBrain();
  } else if (gameObject().GetComponent<UserUnit>()) {
    for (auto* other : FindObjectsOfType<BridgeGameBotAIController>()) other->SetDestinationZoneBrain(activeZoneId_);
  }
  return true;
}

}  // namespace by
