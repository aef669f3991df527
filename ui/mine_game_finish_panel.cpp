/*
 * Shows the victory panel and pays for the level in the same call. Activate writes the level
 * caption and hides the listed elements, then SetReward credits the money and the level is
 * completed. The coins that appear a second later are display only, as the balance has already
 * changed by then.
 */
#include "ui/mine_game_finish_panel.h"

#include <string>

#include "core/bridge_game_rewards_controller.h"
#include "core/game.h"
#include "core/gems_math_controller.h"
#include "core/global_constants.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "core/player_money_controller.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by {

BY_COMPONENT(MineGameFinishPanel);

void MineGameFinishPanel::Activate() {
  BaseRewardedFinishPanel::Activate();
  LevelsController& levels = Game::LevelsController();
  int visual = levels.GetVisualLevelId(Game::PlayerData().CurrentLevelIndex()) + 1;
  if (levelText) levelText->SetText(Sdk::Localize(GlobalConstants::Localize::LEVEL_WITH_CURRENT, {std::to_string(visual)}));
  for (auto& hider : hideOnShow)
    if (hider) hider->Hide(this);
  // The reward and the level it finishes reach the stored preferences in one write: a run stopped in
  // between must neither pay the level again nor lose the coins.
  PlayerPrefs::Batch oneWrite;
  // The reward goes first because it is worked out from Current(), which completing the level may
  // move on.
  SetReward();
  levels.CompleteCurrent();
}

void MineGameFinishPanel::SetReward() {
  const LevelInfoRef& level = Game::LevelsController().Current();
  // With no current level the configured moneyCountOnVictory is paid; otherwise the computed
  // reward replaces it.
  int money = level ? Game::GemsMathController().GetLevelReward(*level) : moneyCountOnVictory;
  moneyCountOnVictory = money;
  UpdateVictoryMoneyCount(money);
  // Must come before AddMoney, which makes the very change the block is told to ignore.
  if (moneyInfoBlock) moneyInfoBlock->IgnoreMoneyChange();
  Game::PlayerMoneyController().AddMoney(money, "finish", true);
  Game::BridgeGameRewardsController().IncreaseActiveRewardId();
  StartCoroutine(SpawnCoinsLater(money));
}

Routine MineGameFinishPanel::SpawnCoinsLater(int money) {
  // Nothing stored depends on this wait, so a panel closed early loses only the coins' flight and
  // sound.
  co_await WaitSeconds(1);
  SpawnCoins(money);
  PlayMoneySound();
}

}  // namespace by
