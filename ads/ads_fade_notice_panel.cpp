/*
 * Runs the count-down that the concrete notice panels share: Show arms it, Update drives it, and
 * ShowAds ends it, whether at zero or early.
 */
#include "ads/ads_fade_notice_panel.h"

#include "platform/core/time.h"

namespace by {

void AdsFadeNoticePanel::Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, int readDelay) {
  onShowedAction_ = std::move(onShowed);
  baseDelayToShow_ = delayToShow_ = static_cast<float>(readDelay);
  gameObject().SetActive(true);
  Prepare(info);
  counting_ = Counts(info);
  Refresh();
}

void AdsFadeNoticePanel::Update() {
  if (!counting_) return;
  delayToShow_ -= Time::deltaTime();
  Refresh();
  if (delayToShow_ <= 0) ShowAds();
}

void AdsFadeNoticePanel::ShowAds() {
  counting_ = false;
  delayToShow_ = -1;
  // The callback is emptied before it runs, so a second ShowAds does nothing and the callback may
  // itself call Show again.
  auto action = std::move(onShowedAction_);
  onShowedAction_ = nullptr;
  if (action) action();
}

}  // namespace by
