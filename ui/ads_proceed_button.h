#pragma once
// A button that takes a rewarded advertisement: it shows a waiting look until the advertisement is
// ready, then its ready look (it never goes back).
#include "core/reward_type.h"
#include "platform/anim/animator.h"

namespace by {

class AdsProceedButton : public Behaviour {
 public:
  Ref<Animator> selfAnimator;      // "Play" when ready, "Idle" while waiting
  Ref<GameObject> claimBlock;      // shown when ready
  Ref<GameObject> waitForAdsBlock;  // shown while waiting
  RewardType rewardType = RewardType::MultiplyReward;

  template <class D> static void Describe(D& d) {
    d("selfAnimator", &AdsProceedButton::selfAnimator);
    d("claimBlock", &AdsProceedButton::claimBlock);
    d("waitForAdsBlock", &AdsProceedButton::waitForAdsBlock);
    d("rewardType", &AdsProceedButton::rewardType);
  }

  virtual void Activate(RewardType type);
  bool IsAdsReady() const { return isAdsReady; }

 protected:
  void Update() override;

 private:
  void ShowReadyLook();

  bool isAdsReady = false;
};

}  // namespace by
