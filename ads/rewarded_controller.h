#pragma once
// The game-wide rewarded service: whether a kind of reward is offered at all and ready now, showing its
// advertisement, and telling the offer that asked (once) whether the reward was earned. Every earned
// reward is also announced on OnRewardedShowed, for the tutorial steps and the boosts.
#include <functional>
#include <memory>
#include <string>

#include "ads/rewarded_remote_info.h"
#include "core/reward_type.h"
#include "platform/core/event.h"

namespace by {

class RewardedController {
 public:
  static constexpr const char* kConfigPath = "Configs/RewardedConfig";

  RewardedController();
  void OnNuvoroInitialized();
  // An empty or null document keeps the settings; a broken one is logged and keeps them too.
  void ApplyRemoteDocument(const std::string& text);

  // The SDK has an advertisement for the type's placement now.
  bool RewardReady(RewardType type) const;
  // The settings offer this kind of reward at all.
  bool RewardAvaileable(RewardType type) const;
  // onShowed(true) once the advertisement was watched to its end, onShowed(false) otherwise; called once.
  void ShowRewarded(RewardType type, std::function<void(bool)> onShowed);
  // The type's placement; "" (and a log line) for a value outside the enum.
  static std::string GetRewardAdName(RewardType type);

  int RewardMultiplier() const { return info_.RewardsMultiply; }
  const RewardedRemoteInfo& Info() const { return info_; }
  RewardType lastRewardType() const { return lastRewardType_; }

  Event<RewardType> OnRewardedShowed;

 private:
  void OnCloseCallback(RewardType type, bool result, const std::function<void(bool)>& onShowed);

  RewardedRemoteInfo info_;
  RewardType lastRewardType_ = RewardType::EnchantedTool;
};

}  // namespace by
