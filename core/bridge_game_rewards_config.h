#pragma once
// The reward ladder of finished levels: the entries paid in order, then the cycled ones round and round.
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace by {

struct BridgeGameRewardsInfo {
  std::string Name;
  int RewardCount = 0;  // money; 0 keeps the finish panel's own amount
  TemplateRef VisualObject;  // shown in the reward preview; may be unset
  template <class D> static void Describe(D& d) {
    d("Name", &BridgeGameRewardsInfo::Name);
    d("RewardCount", &BridgeGameRewardsInfo::RewardCount);
    d("VisualObject", &BridgeGameRewardsInfo::VisualObject);
  }
};

struct BridgeGameRewardsConfig : Asset {
  std::vector<BridgeGameRewardsInfo> rewards;
  std::vector<BridgeGameRewardsInfo> cycledRewards;
  template <class D> static void Describe(D& d) {
    d("rewards", &BridgeGameRewardsConfig::rewards);
    d("cycledRewards", &BridgeGameRewardsConfig::cycledRewards);
  }
};

}  // namespace by
