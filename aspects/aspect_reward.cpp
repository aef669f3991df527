/*
 * Picks the reward for a boost with a switch whose cases all return, so only a value outside the
 * enum gets past it to the log line and the fallback reward.
 */
#include "aspects/aspect_reward.h"

#include "platform/core/log.h"

namespace by {

RewardType AspectTypeToReward(AspectType aspect) {
  switch (aspect) {
    case AspectType::EnchantedTools: return RewardType::EnchantedTool;
    case AspectType::Backpack: return RewardType::BackPack;
    case AspectType::RidingAnimal: return RewardType::PigMount;
    case AspectType::SeveralFarmers: return RewardType::SeveralFarmers;
    case AspectType::UpgradeSeveralFactories: return RewardType::UpgradeSeveralFactories;
  }
  Log::Error("Can't find reward for aspect = " + AspectTypeName(aspect));
  return RewardType::EnchantedTool;
}

}  // namespace by
