#pragma once
// The reward ladder: which entry the next finished level pays. Every finished level, of either type,
// moves it one step on; the position is kept in the stored preferences.
#include <memory>

#include "core/bridge_game_rewards_config.h"
#include "core/player_prefs_values.h"

namespace by {

class BridgeGameRewardsController {
 public:
  static constexpr const char* kActiveRewardKey = "lstnrdwdnswddd";
  static constexpr const char* kConfigPath = "Configs/BridgeGameRewardsConfig";

  BridgeGameRewardsController();

  int ActiveRewardId() const { return activeRewardId_.Value(); }
  // The entry of the current step; an empty entry when the configuration has none.
  BridgeGameRewardsInfo GetActiveReward() const;
  // One step on, stored and flushed at once.
  void IncreaseActiveRewardId();

 private:
  std::shared_ptr<const BridgeGameRewardsConfig> config_;
  PlayerPrefsIntValue activeRewardId_{kActiveRewardKey, 0};
};

}  // namespace by
