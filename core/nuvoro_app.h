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
  static constexpr const char* kInterstitialLevelCompleted = "ad_interstitial_level_completed";

  static void init();
};

}  // namespace by
