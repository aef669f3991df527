#pragma once
// The game's services over an advertisement network the test drives: it says whether a placement is
// ready, records every request, and closes the advertisement on the test's word.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/test_world.h"
#include "platform/sdk/ads.h"

namespace by::test {

struct ScriptedAds : AdsService {
  bool ready = true;
  std::vector<std::string> shown;
  std::function<void(AdResult)> pendingClose;
  std::function<void()> pendingReward;

  bool IsInterstitialReady(const std::string&) override { return ready; }
  void ShowInterstitial(const std::string& placement, std::function<void(AdResult)> onClosed) override {
    shown.push_back(placement);
    pendingClose = std::move(onClosed);
  }
  bool IsRewardedReady(const std::string&) override { return ready; }
  void ShowRewarded(const std::string& placement, std::function<void()> onReward,
                    std::function<void(AdResult)> onClosed) override {
    shown.push_back(placement);
    pendingReward = std::move(onReward);
    pendingClose = std::move(onClosed);
  }
  // Closes the open advertisement: watched to the end (the reward first), closed early, or failed.
  void Close(AdResult result) {
    if (result == AdResult::Shown && pendingReward) pendingReward();
    auto close = pendingClose;
    if (close) close(result);
  }
};

class AdsTest : public ::testing::Test {
 protected:
  // The remote record's members (documents as JSON values) and the interstitial asset's settings.
  void Start(const nlohmann::json& remote = nlohmann::json::object(),
             const nlohmann::json& interstitials = nlohmann::json::object());
  void TearDown() override;
  // Steps whole frames of game time (and as much real time).
  void Seconds(double seconds) { w.StepSeconds(seconds, 0.25); }

  TestWorld w;
  ScriptedAds* ads = nullptr;
};

}  // namespace by::test
