#pragma once
// Hands the publisher SDK its settings and starts it; runs once before the first scene loads.
#include "platform/core/registry.h"

namespace by {

// The build's SDK settings: only the application key is ours, every other setting keeps the SDK's default.
struct NuvoroSettingsConfig : Asset {
  std::string appKey;
  template <class D> static void Describe(D& d) { d("appKey", &NuvoroSettingsConfig::appKey); }
};

class NuvoroApp {
 public:
  // Advertisement placement names.
  static constexpr const char* kInterstitialMining = "ad_interstitial_mining";
  static constexpr const char* kInterstitialPutResources = "ad_interstitial_put_resources";
  static constexpr const char* kInterstitialLevelCompleted = "ad_interstitial_level_completed";
  static constexpr const char* kInterstitialResourcesOnMain = "ad_interstitial_resources_on_main";
  static constexpr const char* kRewardedMeta3xMoney = "ad_rewarded_meta_3x_money";

  static void init();
};

}  // namespace by
