/*
 * Connects a press to the rewarded service: Initialize stores the reward type and completion, and
 * a later press either plays the not-ready animation or starts the advertisement.
 */
#include "ui/rewarded_flowing_ui_element.h"

#include "ads/rewarded_controller.h"
#include "core/game.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(RewardedFlowingUIElement);

void RewardedFlowingUIElement::Initialize(const std::string& name, RewardType type, std::function<void()> completed) {
  if (descriptionText) descriptionText->SetText(name);
  rewardType_ = type;
  onCompleted = std::move(completed);
}

void RewardedFlowingUIElement::OnPressReward() {
  if (!Game::RewardedController().RewardReady(rewardType_)) {
    if (adsNotReadyAnimator) adsNotReadyAnimator->Play("Show", 0);
    return;
  }
  Ref<RewardedFlowingUIElement> self(this);
  // The result arrives by callback, so the element is tested again before its completion runs.
  Game::RewardedController().ShowRewarded(rewardType_, [self](bool watched) {
    if (watched && self && self->onCompleted) self->onCompleted();
  });
}

}  // namespace by
