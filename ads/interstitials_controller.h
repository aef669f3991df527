#pragma once
// The game-wide interstitial service: shows interstitials at the four points of play (mining, putting
// things into a factory, the level change, unloading onto the main building), never before the time gate
// (game time), and afterwards tells the listeners how many whole seconds the player lost (at most 100)
// so that mining, building and production make up for them.
#include <string>

#include "ads/interstitial_remote_info.h"
#include "core/level_interstitials.h"
#include "mining/mining_interstitials.h"
#include "platform/sdk/ads.h"
#include "production/building_interstitials.h"

namespace by {

class InterstitialsController : public IMiningInterstitials,
                                public IBuildingInterstitials,
                                public ILevelInterstitials {
 public:
  static constexpr const char* kConfigPath = "Configs/InterstitialsConfig";
  static constexpr int kMaxLostSeconds = 100;
  static constexpr float kFadeWait = 0.1f;
  static constexpr float kFadeTime = 0.5f;

  // The asset's settings; the gate opens firstInterstitialAppear seconds of game time from now.
  InterstitialsController();
  // Reads the remote "interstitialsInfo" document once the SDK is ready.
  void OnNuvoroInitialized();
  // An empty or null document keeps the settings; a broken one is logged and keeps them too.
  void ApplyRemoteDocument(const std::string& text);

  void ShowInterstitial(InterstitialType type);
  void UpdateNextInterstitialTime();

  bool AbleShowMineAds() override;
  bool AbleShowOnPutResourcesOnMainBuilding() override;
  int CountFreeBackpackSlotsToShow() const override { return info_.freeInventoryToShowOnMine; }
  int CountPutResourcesToShow() const override { return info_.countResourcesOnFactory; }
  bool ShowAdsOnPutOnMainBuilding() const override { return info_.showOnPutResourcesOnMain; }
  void ShowMiningInterstitial() override { ShowInterstitial(InterstitialType::Mining); }
  void ShowPutResourcesInterstitial() override { ShowInterstitial(InterstitialType::PutResources); }
  void ShowPutResourcesOnMainBuildingInterstitial() override {
    ShowInterstitial(InterstitialType::PutResourcesOnMainBuilding);
  }
  void ShowLevelCompletedInterstitial() override { ShowInterstitial(InterstitialType::LevelCompleted); }
  Event<int>& OnInterstitialTimePassed() override { return onInterstitialTimePassed_; }

  const InterstitialRemoteInfo& info() const { return info_; }
  double nextAllowShowInterstitialTime() const { return nextAllowShowInterstitialTime_; }
  // The placement of a type; "" for a value outside the enum.
  static const char* PlacementOf(InterstitialType type);

 private:
  bool GateOpen() const;
  bool Enabled(InterstitialType type) const;
  bool Able(InterstitialType type);
  void RequestAdvertisement(const std::string& placement, double gateBefore);
  void OnCloseInterstitial(AdResult result, double gateBefore);

  InterstitialRemoteInfo info_;
  double nextAllowShowInterstitialTime_ = 0;
  double interstitialAppearTime_ = 0;
  bool showing_ = false;
  Event<int> onInterstitialTimePassed_;
};

}  // namespace by
