/*
 * Filters upgrade values by the character's own list: an upgrade that is not listed gives 0
 * without the upgrades service being asked.
 */
#include "core/user_unit.h"

#include <algorithm>

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(UserUnit);

float UserUnit::GetUpgradedCharacteristicsValue(UpgradeType type) const {
  if (std::find(allowedUpgrades.begin(), allowedUpgrades.end(), type) == allowedUpgrades.end()) return 0;
  return Game::CharacterUpgradesController().GetUpgradeCharacteristicsValue(type);
}

}  // namespace by
