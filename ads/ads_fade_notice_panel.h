#pragma once
// The count-down shared by the notice panels before an interstitial: Show starts it (after the panel's
// show, when the panel wants one), every frame takes the frame's game time off, and at zero the panel
// calls for the advertisement (ShowAds), once.
#include <functional>

#include "ui/ads_fade_panel_base.h"

namespace by {

class AdsFadeNoticePanel : public AdsFadePanelBase {
 public:
  void Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, int readDelay) override;
  // Ends the count-down and asks for the advertisement (a control of the panel may call it early).
  void ShowAds();
  float delayToShow() const { return delayToShow_; }
  float baseDelayToShow() const { return baseDelayToShow_; }

 protected:
  // The panel shows what it shows at the start (the settings are this notice's).
  virtual void Prepare(const AdsFadeRemoteInfo& info) = 0;
  // Whether it counts down by itself once shown.
  virtual bool Counts(const AdsFadeRemoteInfo& info) const = 0;
  // Every frame of the count-down, with the seconds left.
  virtual void Refresh() = 0;
  void Update() override;

 private:
  std::function<void()> onShowedAction_;
  float baseDelayToShow_ = 0;
  float delayToShow_ = -1;
  bool counting_ = false;
};

}  // namespace by
