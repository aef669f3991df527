/*
 * Works out what the step above a level costs and adds; level -1 stands below the first rung, so
 * its next step is rung 0.
 */
#include "core/character_upgrades_config.h"

#include "platform/core/log.h"

namespace by {

BY_ASSET(CharacterUpgradesConfig);

int UpgradeCharacteristicsInfo::GetUpgradeCost(int level) const {
  if (level + 1 >= 0 && level + 1 < MaxLevel()) return UpgradeLevels[level + 1].Cost;
  Log::Error("Error while getting price!");
  return UpgradeLevels.empty() ? 0 : UpgradeLevels.back().Cost;
}

double UpgradeCharacteristicsInfo::GetUpgradePlusValue(int level) const {
  auto value = [&](int i) { return i >= 0 && i < MaxLevel() ? UpgradeLevels[i].Value : 0.0; };
  if (level == -1) return value(0);
  if (level >= 0 && level + 1 < MaxLevel()) return value(level + 1) - value(level);
  Log::Error("Error while getting plus value!");
  // At the top this repeats the last step's gain: values 1, 1.5 and 2 give 0.5 for level 2.
  return value(MaxLevel() - 1) - value(level - 1);
}

}  // namespace by
