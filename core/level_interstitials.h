#pragma once
// What the loading screen asks of the interstitial service when the level changes. The game's
// interstitial service implements it and registers itself here; until then a level change asks nothing.
#include <memory>

namespace by {

class ILevelInterstitials {
 public:
  virtual ~ILevelInterstitials() = default;
  // The service decides (switch, time gate, availability) whether anything is shown.
  virtual void ShowLevelCompletedInterstitial() = 0;

  static std::shared_ptr<ILevelInterstitials> Service();
  static void SetService(std::shared_ptr<ILevelInterstitials> service);
};

}  // namespace by
