/*
 * Runs one advertisement card: Begin arms it with a length and a callback, Update counts down, and
 * OnPressClose reports whether it was watched. A set onClosed_ marks the card as running.
 */
#include "ads/house_ad_view.h"

#include <cmath>

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_COMPONENT(HouseAdView);

namespace {
// Set by Awake and read through Showing(), which also turns away a disabled card.
Ref<HouseAdView> showing;  // a full-screen card: there is never more than one
}  // namespace

HouseAdView* HouseAdView::Showing() {
  HouseAdView* view = showing.get();
  return view && view->isActiveAndEnabled() ? view : nullptr;
}

void HouseAdView::Awake() { showing = this; }

void HouseAdView::Begin(bool rewarded, double length, bool autoClose, std::function<void(bool)> onClosed) {
  rewarded_ = rewarded;
  autoClose_ = autoClose;
  left_ = length;
  onClosed_ = std::move(onClosed);
  Refresh();
}

void HouseAdView::Update() {
  if (!onClosed_) return;
  left_ -= Time::unscaledDeltaTime();
  Refresh();
  if (autoClose_ && watched()) OnPressClose();
}

void HouseAdView::OnPressClose() {
  if (!onClosed_ || !closable()) return;
  // The callback is moved to a local first: it may destroy this card, and its captures must live
  // until it returns. Nothing here touches a member afterwards.
  auto closed = std::move(onClosed_);
  onClosed_ = nullptr;
  closed(watched());
}

void HouseAdView::Refresh() {
  if (closeButton) closeButton->SetActive(closable());
  // Rounds up, so 4.2 seconds left reads 5 and the text empties only once the card counts as
  // watched.
  if (countdownText) countdownText->text = watched() ? "" : Fmt("{0}", static_cast<int>(std::ceil(left_)));
  const char* kind = !rewarded_ ? "HOUSE_AD_INTERSTITIAL" : watched() ? "HOUSE_AD_REWARD_EARNED" : "HOUSE_AD_REWARDED";
  if (kindText) kindText->text = Sdk::Localize(kind);
}

}  // namespace by
