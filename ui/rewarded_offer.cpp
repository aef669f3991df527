/*
 * Forwards offer queries and requests to the game's rewarded controller and keeps no state of its
 * own, so an answer holds only for the moment of the call; ReportOffer goes to analytics instead,
 * under the type's placement.
 */
#include "ui/rewarded_offer.h"

#include "ads/nuvoro_scene_anal_helper.h"
#include "ads/rewarded_controller.h"
#include "core/game.h"

namespace by {

bool RewardedOffer::RewardReady(RewardType type) { return Game::RewardedController().RewardReady(type); }

void RewardedOffer::ShowRewarded(RewardType type, std::function<void(bool)> onShowed) {
  Game::RewardedController().ShowRewarded(type, std::move(onShowed));
}

int RewardedOffer::RewardMultiplier() { return Game::RewardedController().RewardMultiplier(); }

bool RewardedOffer::UseUpgradeAds() { return Game::RewardedController().Info().UseUpgradeAds; }

void RewardedOffer::ReportOffer(RewardType type) {
  NuvoroSceneAnalHelper::TrackRewardedOffer(RewardPlacement(type));
}

}  // namespace by
