#pragma once
// What the mining unit asks of the interstitial service: whether a mining interstitial may be shown now,
// how many free backpack slots it needs, to show it, and how long the last one kept the player away.
// The game's interstitial service implements it and registers itself here; units take it on creation.
#include <memory>

#include "platform/core/event.h"

namespace by {

class IMiningInterstitials {
 public:
  virtual ~IMiningInterstitials() = default;
  // Mining interstitials are on, the time gate is open and an advertisement is available.
  virtual bool AbleShowMineAds() = 0;
  virtual int CountFreeBackpackSlotsToShow() const = 0;
  virtual void ShowMiningInterstitial() = 0;
  // Raised after an interstitial closed, with the whole seconds it was open (at most 100).
  virtual Event<int>& OnInterstitialTimePassed() = 0;

  // The service in use; none until one registers (mining then shows no interstitial).
  static std::shared_ptr<IMiningInterstitials> Service();
  static void SetService(std::shared_ptr<IMiningInterstitials> service);
};

}  // namespace by
