#include "ui/rewarded_offer.h"

#include <memory>

#include "platform/core/event.h"
#include "platform/sdk/sdk.h"

namespace by {

bool RewardedOffer::RewardReady(RewardType type) { return Sdk::Ads().IsRewardedReady(RewardPlacement(type)); }

void RewardedOffer::ShowRewarded(RewardType type, std::function<void(bool)> onShowed) {
  auto earned = std::make_shared<bool>(false);
  Sdk::Ads().ShowRewarded(
      RewardPlacement(type), [earned] { *earned = true; },
      [earned, onShowed](AdResult) { SafeInvoke(onShowed, static_cast<bool>(*earned)); });
}

void RewardedOffer::ReportOffer(RewardType type) {
  Sdk::ReportEvent("rewarded_offer", {{"placement", RewardPlacement(type)}});
}

}  // namespace by
