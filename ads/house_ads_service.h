#pragma once
// The local publisher SDK's advertisement network: each kind (interstitial, rewarded) loads for a while,
// fills or not, and may fail when shown; a shown one is the game's own full-screen advertisement, during
// which game time stands still. Every show ends in one "ad_shown" trace line (kind, placement, result).
#include <cstdint>
#include <random>

#include "ads/ad_network_settings.h"
#include "platform/core/game_object.h"
#include "platform/sdk/ads.h"

namespace by {

class HouseAdView;

class HouseAdsService : public AdsService {
 public:
  // autoClose: advertisements close themselves at their end (headless runs, where nobody taps).
  HouseAdsService(const AdNetworkSettings& settings, bool autoClose, uint64_t seed);

  bool IsInterstitialReady(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement, std::function<void(AdResult)> onClosed) override;
  bool IsRewardedReady(const std::string& placement) override;
  void ShowRewarded(const std::string& placement, std::function<void()> onReward,
                    std::function<void(AdResult)> onClosed) override;

  // The advertisement on screen, if any.
  HouseAdView* current() const { return view_.get(); }
  const AdNetworkSettings& settings() const { return settings_; }

 private:
  // One loaded (or loading) advertisement per kind.
  struct Slot {
    double readyAt = 0;
    bool filled = false;
  };
  bool Ready(Slot& slot);
  void Load(Slot& slot);
  void Show(Slot& slot, bool rewarded, const std::string& placement, std::function<void()> onReward,
            std::function<void(AdResult)> onClosed);
  HouseAdView* OpenView();
  void Fail(bool rewarded, const std::string& placement, const std::function<void(AdResult)>& onClosed);
  void Close(bool rewarded, const std::string& placement, bool watched, const std::function<void()>& onReward,
             const std::function<void(AdResult)>& onClosed);
  bool Roll(double share);

  AdNetworkSettings settings_;
  bool autoClose_;
  std::mt19937_64 random_;
  Slot interstitial_, rewarded_;
  Ref<HouseAdView> view_;
  Ref<GameObject> adObject_;
  float timeScaleBefore_ = 1;
};

}  // namespace by
