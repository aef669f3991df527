/*
 * Activate reads the readiness and Update keeps asking until it turns true; both then refresh the
 * look.
 */
#include "ui/ads_proceed_button.h"

#include "platform/core/registry.h"
#include "ui/rewarded_offer.h"

namespace by {

BY_COMPONENT(AdsProceedButton);

void AdsProceedButton::Activate(RewardType type) {
  rewardType = type;
  isAdsReady = RewardedOffer::RewardReady(type);
  ShowReadyLook();
}

void AdsProceedButton::Update() {
  // Once ready, polling stops until the next Activate reads the state afresh.
  if (isAdsReady || !RewardedOffer::RewardReady(rewardType)) return;
  isAdsReady = true;
  ShowReadyLook();
}

void AdsProceedButton::ShowReadyLook() {
  if (selfAnimator) selfAnimator->Play(isAdsReady ? "Play" : "Idle", 0);
  if (claimBlock) claimBlock->SetActive(isAdsReady);
  if (waitForAdsBlock) waitForAdsBlock->SetActive(!isAdsReady);
}

}  // namespace by
