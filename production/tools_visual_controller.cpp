/*
 * Keeps the character's tools in the look earned by one upgrade's level. Waking subscribes to
 * upgrades and applies the current level at once; later increases take the same path, and looks
 * are changed through one method that also records whether the enchanted one is showing.
 */
#include "production/tools_visual_controller.h"

#include "core/character_upgrade_element.h"
#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/upgrade_type.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(ToolsVisualController);

void ToolsVisualController::Awake() {
  if (!Game::initialized()) return;  // a figure shown outside the game keeps its tools' look
  auto& upgrades = Game::CharacterUpgradesController();
  upgradeSubscription_ = upgrades.OnUpgradeIncreased.Subscribe(this, [this](UpgradeType t) { OnUpgradeIncreased(t); });
  OnUpgradeIncreased(UpgradeType::MineExtraChance);
}

void ToolsVisualController::OnDestroy() { upgradeSubscription_.Unsubscribe(); }

void ToolsVisualController::OnUpgradeIncreased(UpgradeType type) {
  if (type != UpgradeType::MineExtraChance) return;
  const auto* upgrade = Game::CharacterUpgradesController().GetUpgrade(type);
  const int level = upgrade ? upgrade->Level() : 0;
  for (auto& entry : toolsLevels) {
    // Entries must be in ascending limit order, as the first limit above the level wins: with
    // limits 3 and 6, level 3 picks the second, and level 6 keeps the previous default.
    if (entry.MaxLevelToShow <= level) continue;
    defaultVisualType = entry.VisualType;
    break;
  }
  // The enchanted look stays until the boost ends; the new default shows then.
  if (!enchanted_) ChangeToolVisualType(defaultVisualType);
}

void ToolsVisualController::ChangeToolVisualType(ToolVisualType type) {
  enchanted_ = type == ToolVisualType::Enchanted;
  for (auto& tool : tools)
    if (tool) tool->ChangeVisualType(type);
}

}  // namespace by
