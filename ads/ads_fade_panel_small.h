#pragma once
// The small notice before an interstitial: "Ad in 3", counting down to the advertisement.
#include "ads/ads_fade_notice_panel.h"
#include "platform/ui/text.h"

namespace by {

class AdsFadePanelSmall : public AdsFadeNoticePanel {
 public:
  static constexpr const char* kTextKey = "AD_IN_CURRENT";

  Ref<Text> text;

  template <class D> static void Describe(D& d) { d("text", &AdsFadePanelSmall::text); }

 protected:
  void Prepare(const AdsFadeRemoteInfo&) override {}
  bool Counts(const AdsFadeRemoteInfo&) const override { return true; }
  void Refresh() override;
};

}  // namespace by
