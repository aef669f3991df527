#pragma once
// The kinds of rewarded advertisement, each with its placement name.
#include "platform/core/serialize.h"

namespace by {

enum class RewardType {
  EnchantedTool = 0,
  BackPack = 1,
  PigMount = 2,
  GenerateResources = 3,
  MultiplyReward = 4,
  UpgradeReward = 5,
  UpgradeFactory = 6,
  SeveralFarmers = 7,
  UpgradeSeveralFactories = 8,
  MetaMoney3x = 9,  // the world map's claim of every area, three times over
};

template <>
struct EnumNames<RewardType> {
  static const std::vector<std::pair<RewardType, const char*>>* Get();
};

// "" for a value outside the enum.
const char* RewardPlacement(RewardType type);

}  // namespace by
