#pragma once
// The rewarded advertisement behind the interface's offers: whether its placement is ready, showing it,
// and the finish reward's multiplier. Straight through the SDK's advertisement service, which says no to
// everything until an advertisement service is installed.
#include <functional>

#include "core/reward_type.h"

namespace by {

class RewardedOffer {
 public:
  static constexpr int kRewardsMultiply = 3;

  static bool RewardReady(RewardType type);
  // onShowed(true) once the advertisement was watched to its end, onShowed(false) when it closed without.
  static void ShowRewarded(RewardType type, std::function<void(bool)> onShowed);
  static int RewardMultiplier() { return kRewardsMultiply; }
  // Whether character upgrades may be taken for an advertisement: "UseUpgradeAds" of the remote
  // "rewardedInfo" document, off when it is missing or does not parse.
  static bool UseUpgradeAds();
  // Analytics: the offer was shown to the player.
  static void ReportOffer(RewardType type);
};

}  // namespace by
