#pragma once
// The big notice before an interstitial: a card saying an advertisement comes, with a filling clock that
// runs down when the settings show the timer; without it the panel waits for its button (ShowAds).
#include "ads/ads_fade_notice_panel.h"
#include "platform/ui/image.h"

namespace by {

class AdsFadePanelBig : public AdsFadeNoticePanel {
 public:
  Ref<Image> timeImage;
  Ref<GameObject> timerBlock;

  template <class D> static void Describe(D& d) {
    d("timeImage", &AdsFadePanelBig::timeImage);
    d("timerBlock", &AdsFadePanelBig::timerBlock);
  }
  template <class M> static void Methods(M& m) { m("ShowAds", &AdsFadePanelBig::ShowAds); }

  const AdsFadeRemoteInfo& AdsInfo() const { return info_; }

 protected:
  void Prepare(const AdsFadeRemoteInfo& info) override;
  bool Counts(const AdsFadeRemoteInfo& info) const override { return info.showTimer; }
  void Refresh() override;

 private:
  AdsFadeRemoteInfo info_;
};

}  // namespace by
