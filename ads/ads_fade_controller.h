#pragma once
// The settings of the notices before interstitials: the editor values in "Configs/AdsFadeConfig",
// replaced by the remote "adsFadeInfo" document, and whether the run already showed its first notice.
#include <string>

#include "platform/core/registry.h"
#include "ui/ads_fade_panel_base.h"

namespace by {

struct AdsFadeConfig : Asset {
  AdsFadeRemoteInfo AdsFadeInfo;
  template <class D> static void Describe(D& d) { d("AdsFadeInfo", &AdsFadeConfig::AdsFadeInfo); }
};

class AdsFadeController : public IAdsFadeSettings {
 public:
  static constexpr const char* kConfigPath = "Configs/AdsFadeConfig";

  AdsFadeController();
  void OnNuvoroInitialized();
  void ApplyRemoteDocument(const std::string& text);

  const AdsFadeRemoteInfo& Info() const override { return info_; }
  bool ShowedOnce() const override { return showedOnce_; }
  void MarkAsShowed() override { showedOnce_ = true; }

 private:
  AdsFadeRemoteInfo info_;
  bool showedOnce_ = false;
};

}  // namespace by
