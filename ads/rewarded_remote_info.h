#pragma once
// The rewarded settings: the editor values in "Configs/RewardedConfig", replaced by the remote
// "rewardedInfo" document. The finish-reward multiplier is bounded so that a broken document cannot
// hand out absurd sums; out of range, the whole document is refused.
#include "platform/core/registry.h"

namespace by {

struct RewardedRemoteInfo {
  static constexpr Range kMultiply{1, 100};

  bool UseEnchantedTools = true;
  bool UseBackpack = true;
  bool UsePig = true;
  bool UseGenerators = true;
  int RewardsMultiply = 3;
  bool IgnoreLastChainBehaviour = true;
  bool UseUpgradeAds = false;

  template <class D> static void Describe(D& d) {
    d("UseEnchantedTools", &RewardedRemoteInfo::UseEnchantedTools);
    d("UseBackpack", &RewardedRemoteInfo::UseBackpack);
    d("UsePig", &RewardedRemoteInfo::UsePig);
    d("UseGenerators", &RewardedRemoteInfo::UseGenerators);
    d("RewardsMultiply", &RewardedRemoteInfo::RewardsMultiply, kMultiply);
    d("IgnoreLastChainBehaviour", &RewardedRemoteInfo::IgnoreLastChainBehaviour);
    d("UseUpgradeAds", &RewardedRemoteInfo::UseUpgradeAds);
  }
};

struct RewardedConfig : Asset {
  RewardedRemoteInfo RewardedInfo;
  template <class D> static void Describe(D& d) { d("RewardedInfo", &RewardedConfig::RewardedInfo); }
};

}  // namespace by
