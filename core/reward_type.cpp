/*
 * Keeps the names and placements of the reward types in one table, which serves both the enum's
 * name list and the placement lookup.
 */
#include "core/reward_type.h"

namespace by {
namespace {

struct RewardInfo {
  RewardType type;
  const char* name;
  const char* placement;
};
// A new RewardType needs a row here, or it has no name for EnumNames and an empty placement. The
// two texts are independent: UpgradeReward is placed as ad_rewarded_skip_upgrade.
constexpr RewardInfo kRewards[] = {
    {RewardType::EnchantedTool, "EnchantedTool", "ad_rewarded_etools"},
    {RewardType::BackPack, "BackPack", "ad_rewarded_backpack"},
    {RewardType::PigMount, "PigMount", "ad_rewarded_pig"},
    {RewardType::GenerateResources, "GenerateResources", "ad_rewarded_generateResources"},
    {RewardType::MultiplyReward, "MultiplyReward", "ad_rewarded_multiply_reward"},
    {RewardType::UpgradeReward, "UpgradeReward", "ad_rewarded_skip_upgrade"},
    {RewardType::UpgradeFactory, "UpgradeFactory", "ad_rewarded_upgrade_factory"},
    {RewardType::SeveralFarmers, "SeveralFarmers", "ad_rewarded_several_farmers"},
    {RewardType::UpgradeSeveralFactories, "UpgradeSeveralFactories", "ad_rewarded_several_factories"},
    {RewardType::MetaMoney3x, "MetaMoney3x", "ad_rewarded_meta_3x_money"},
};

}  // namespace

const std::vector<std::pair<RewardType, const char*>>* EnumNames<RewardType>::Get() {
  // Built from the table on the first call and kept for the life of the program, so callers may
  // hold the returned pointer.
  static const auto names = [] {
    std::vector<std::pair<RewardType, const char*>> v;
    for (auto& r : kRewards) v.emplace_back(r.type, r.name);
    return v;
  }();
  return &names;
}

const char* RewardPlacement(RewardType type) {
  for (auto& r : kRewards)
    if (r.type == type) return r.placement;
  return "";
}

}  // namespace by
