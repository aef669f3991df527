/*
 * Pays the active step of the reward ladder, advances the ladder and sends the coins flying a
 * second later.
 */
#include "ui/bridge_race_finish_panel.h"

#include "core/bridge_game_rewards_controller.h"
#include "core/game.h"
#include "core/player_money_controller.h"
#include "platform/core/registry.h"
#include "platform/storage/player_prefs.h"

namespace by {

BY_COMPONENT(BridgeRaceFinishPanel);

void BridgeRaceFinishPanel::SetReward() {
  BridgeGameRewardsController& ladder = Game::BridgeGameRewardsController();
  BridgeGameRewardsInfo info = ladder.GetActiveReward();
  // A step without a positive count leaves moneyCountOnVictory as it was, and that amount is paid
  // instead.
  if (info.RewardCount > 0) {
    moneyCountOnVictory = info.RewardCount;
    UpdateVictoryMoneyCount(moneyCountOnVictory);
  }
  // The pay and the step it comes from reach the stored preferences in one write.
  PlayerPrefs::Batch oneWrite;
  Game::PlayerMoneyController().AddMoney(moneyCountOnVictory, "finish", true);
  // Advanced only after the active reward was read; the other order would pay the next step.
  ladder.IncreaseActiveRewardId();
  StartCoroutine(SpawnCoinsLater(moneyCountOnVictory));
}

Routine BridgeRaceFinishPanel::SpawnCoinsLater(int money) {
  co_await WaitSeconds(1);
  SpawnCoins(money);
}

}  // namespace by
