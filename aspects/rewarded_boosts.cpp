/*
 * Passes the boosts' advertisement requests on to RewardedOffer, keeping no state of its own, and
 * maps an aspect type to its reward kind.
 */
#include "aspects/rewarded_boosts.h"

#include "platform/core/log.h"
#include "ui/rewarded_offer.h"

namespace by::RewardedBoosts {

// Every kind counts as offered; whether an advertisement can be shown now is for RewardReady to
// say.
bool RewardAvaileable(RewardType) { return true; }

bool RewardReady(RewardType type) { return RewardedOffer::RewardReady(type); }

void ShowRewarded(RewardType type, std::function<void(bool)> onShowed) {
  RewardedOffer::ShowRewarded(type, std::move(onShowed));
}

void ReportOffer(RewardType type) { RewardedOffer::ReportOffer(type); }

RewardType AspectTypeToReward(AspectType aspect) {
  switch (aspect) {
    case AspectType::EnchantedTools: return RewardType::EnchantedTool;
    case AspectType::Backpack: return RewardType::BackPack;
    case AspectType::RidingAnimal: return RewardType::PigMount;
    case AspectType::SeveralFarmers: return RewardType::SeveralFarmers;
    case AspectType::UpgradeSeveralFactories: return RewardType::UpgradeSeveralFactories;
  }
  // Reached only by a value outside the cases above. It is logged, and EnchantedTool is returned
  // because the caller needs some reward kind.
  Log::Error("Can't find reward for aspect = " + AspectTypeName(aspect));
  return RewardType::EnchantedTool;
}

}  // namespace by::RewardedBoosts
