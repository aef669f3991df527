#pragma once
// What buildings ask of the interstitial service: the factory interstitial after a player emptied their
// inputs into it, the main-building interstitial when the player starts unloading onto it, and the whole
// seconds the last interstitial kept the player away (at most 100), which buildings make up for. The
// game's interstitial service implements it and registers itself here; until then buildings ask nothing.
#include <memory>

#include "platform/core/event.h"

namespace by {

class IBuildingInterstitials {
 public:
  virtual ~IBuildingInterstitials() = default;
  // Input things a player brings to a factory before its interstitial is armed.
  virtual int CountPutResourcesToShow() const = 0;
  virtual void ShowPutResourcesInterstitial() = 0;
  // The settings switch of the main-building interstitial.
  virtual bool ShowAdsOnPutOnMainBuilding() const = 0;
  // The switch is on, the time gate is open and an advertisement is available.
  virtual bool AbleShowOnPutResourcesOnMainBuilding() = 0;
  virtual void ShowPutResourcesOnMainBuildingInterstitial() = 0;
  virtual Event<int>& OnInterstitialTimePassed() = 0;

  // The service in use; none until one registers.
  static std::shared_ptr<IBuildingInterstitials> Service();
  static void SetService(std::shared_ptr<IBuildingInterstitials> service);
  // The remote default of 10 while no service is registered.
  static int CountPutResourcesOrDefault();
};

}  // namespace by
