#include "ui/rewarded_offer.h"

#include "ads/rewarded_controller.h"
#include "core/game.h"
#include "platform/sdk/sdk.h"

namespace by {

bool RewardedOffer::RewardReady(RewardType type) { return Game::RewardedController().RewardReady(type); }

void RewardedOffer::ShowRewarded(RewardType type, std::function<void(bool)> onShowed) {
  Game::RewardedController().ShowRewarded(type, std::move(onShowed));
}

int RewardedOffer::RewardMultiplier() { return Game::RewardedController().RewardMultiplier(); }

bool RewardedOffer::UseUpgradeAds() { return Game::RewardedController().Info().UseUpgradeAds; }

void RewardedOffer::ReportOffer(RewardType type) {
  Sdk::ReportEvent("rewarded_offer", {{"placement", RewardPlacement(type)}});
}

}  // namespace by
