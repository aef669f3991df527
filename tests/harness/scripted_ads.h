#pragma once
// An advertisement service for tests; installs itself in the SDK while it lives.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/ads.h"
#include "platform/sdk/sdk.h"

namespace by::test {

// Rewarded advertisements that are ready or not, and watched to the end or closed early.
class ScriptedAds : public NoAdsService {
 public:
  // The SDK's service for the test: the returned one stays owned by the SDK.
  static ScriptedAds* Install() {
    auto service = std::make_unique<ScriptedAds>();
    ScriptedAds* raw = service.get();
    Sdk::SetAds(std::move(service));
    return raw;
  }

  bool ready = true;
  bool watched = true;
  int shown = 0;
  bool IsRewardedReady(const std::string&) override { return ready; }
  void ShowRewarded(const std::string&, std::function<void()> onReward,
                    std::function<void(AdResult)> onClosed) override {
    ++shown;
    if (watched && onReward) onReward();
    if (onClosed) onClosed(watched ? AdResult::Shown : AdResult::Skipped);
  }
};

}  // namespace by::test
