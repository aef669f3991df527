#pragma once
// The rewarded advertisement behind the interface's offers: whether its placement is ready, showing it,
// and the finish reward's multiplier, all through the game's rewarded service and its settings.
#include <functional>

#include "core/reward_type.h"

namespace by {

class RewardedOffer {
 public:
  static bool RewardReady(RewardType type);
  // onShowed(true) once the advertisement was watched to its end, onShowed(false) when it closed without.
  static void ShowRewarded(RewardType type, std::function<void(bool)> onShowed);
  // "RewardsMultiply" of the rewarded settings.
  static int RewardMultiplier();
  // Whether character upgrades may be taken for an advertisement ("UseUpgradeAds").
  static bool UseUpgradeAds();
  // Analytics: the offer was shown to the player.
  static void ReportOffer(RewardType type);
};

}  // namespace by
