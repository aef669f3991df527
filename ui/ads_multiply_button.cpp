/*
 * Adds the multiplier's text and an offer report to the base activation; the report names
 * MultiplyReward whatever type was passed.
 */
#include "ui/ads_multiply_button.h"

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "ui/rewarded_offer.h"

namespace by {

BY_COMPONENT(AdsMultiplyButton);

void AdsMultiplyButton::Activate(RewardType type) {
  AdsProceedButton::Activate(type);
  if (multiplyText) multiplyText->SetText(Fmt("x{0}", RewardedOffer::RewardMultiplier()));
  RewardedOffer::ReportOffer(RewardType::MultiplyReward);
}

void AdsMultiplyButton::Hide() {
  if (!canvasGroup) return;
  Ref<CanvasGroup> group = canvasGroup;
  // Stops an earlier fade so that two tweens do not write the same alpha.
  fade_.Kill();
  fade_ = Tween::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, 0.5f);
}

}  // namespace by
