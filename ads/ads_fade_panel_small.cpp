/*
 * Writes the count-down as a localized line of whole seconds.
 */
#include "ads/ads_fade_panel_small.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_COMPONENT(AdsFadePanelSmall);

void AdsFadePanelSmall::Refresh() {
  // Rounds up, so 2.3 seconds left reads 3; the last frame's negative rest reads 0.
  int seconds = static_cast<int>(std::ceil(std::max(0.0f, delayToShow())));
  if (text) text->text = Sdk::Localize(kTextKey, {std::to_string(seconds)});
}

}  // namespace by
