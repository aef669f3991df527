/*
 * Draws the count-down as a shrinking clock image.
 */
#include "ads/ads_fade_panel_big.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(AdsFadePanelBig);

void AdsFadePanelBig::Prepare(const AdsFadeRemoteInfo& info) {
  info_ = info;
  if (timerBlock) timerBlock->SetActive(info.showTimer);
}

void AdsFadePanelBig::Refresh() {
  // With 3 seconds in all and 1.5 left the clock is half full; a zero delay gives 0 instead of a
  // division by zero.
  if (timeImage) timeImage->fillAmount = baseDelayToShow() > 0 ? std::clamp(delayToShow() / baseDelayToShow(), 0.0f, 1.0f) : 0;
}

}  // namespace by
