#pragma once
// The finish panel's button that multiplies the reward for a rewarded advertisement.
#include "platform/anim/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/ads_proceed_button.h"

namespace by {

class AdsMultiplyButton : public AdsProceedButton {
 public:
  Ref<Text> multiplyText;
  Ref<CanvasGroup> canvasGroup;  // faded out by Hide

  template <class D> static void Describe(D& d) {
    AdsProceedButton::Describe(d);
    d("multiplyText", &AdsMultiplyButton::multiplyText);
    d("canvasGroup", &AdsMultiplyButton::canvasGroup);
  }

  // Also writes the multiplier and reports the offer.
  void Activate(RewardType type) override;
  void Hide();

 private:
  Tween fade_;
};

}  // namespace by
