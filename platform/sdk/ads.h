#pragma once
// What the game asks of advertisements. The local SDK's own service can say no to everything; the game's
// overlay service shows a full-screen countdown instead of a network's advertisement. (The store-rating
// prompt is the SDK's own, not an advertisement.)
#include <functional>
#include <string>

namespace by {

enum class AdResult { Shown, Failed, Skipped };

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual bool IsInterstitialReady(const std::string& placement) = 0;
  // onClosed runs when the advertisement has closed (or at once with Failed when none could be shown).
  virtual void ShowInterstitial(const std::string& placement, std::function<void(AdResult)> onClosed) = 0;
  virtual bool IsRewardedReady(const std::string& placement) = 0;
  // onReward runs once the advertisement was watched to its end; onClosed always runs.
  virtual void ShowRewarded(const std::string& placement, std::function<void()> onReward,
                            std::function<void(AdResult)> onClosed) = 0;
};

// Shows nothing: every request fails at once.
class NoAdsService : public AdsService {
 public:
  bool IsInterstitialReady(const std::string&) override { return false; }
  void ShowInterstitial(const std::string&, std::function<void(AdResult)> onClosed) override {
    if (onClosed) onClosed(AdResult::Failed);
  }
  bool IsRewardedReady(const std::string&) override { return false; }
  void ShowRewarded(const std::string&, std::function<void()>, std::function<void(AdResult)> onClosed) override {
    if (onClosed) onClosed(AdResult::Failed);
  }
};

}  // namespace by
