#include "core/bridge_game_rewards_controller.h"

#include <climits>

#include "platform/core/log.h"

namespace by {

BridgeGameRewardsController::BridgeGameRewardsController()
    : config_(Resources::Load<BridgeGameRewardsConfig>(kConfigPath)) {
  if (!config_) Log::Error(std::string("Missing ") + kConfigPath + ": finished levels pay the panels' own amounts");
}

BridgeGameRewardsInfo BridgeGameRewardsController::GetActiveReward() const {
  if (!config_) return {};
  // A negative stored step (hand-edited preferences) counts as the first.
  size_t id = static_cast<size_t>(std::max(ActiveRewardId(), 0));
  const auto& rewards = config_->rewards;
  const auto& cycled = config_->cycledRewards;
  if (id < rewards.size()) return rewards[id];
  if (cycled.empty()) return rewards.empty() ? BridgeGameRewardsInfo{} : rewards.back();
  return cycled[(id - rewards.size()) % cycled.size()];
}

void BridgeGameRewardsController::IncreaseActiveRewardId() {
  // Stops at the largest int rather than wrapping to a negative step.
  if (ActiveRewardId() < INT_MAX) activeRewardId_.SetValue(ActiveRewardId() + 1);
}

}  // namespace by
