#pragma once
// The interstitial settings: the editor values in "Configs/InterstitialsConfig", replaced by the remote
// "interstitialsInfo" document. Gates and counts are bounded so that a broken document cannot switch the
// gate off or ask for an impossible number of free slots; out of range, the whole document is refused.
#include "platform/core/registry.h"

namespace by {

enum class InterstitialType { Mining = 0, PutResources = 1, LevelCompleted = 2, PutResourcesOnMainBuilding = 3 };

struct InterstitialRemoteInfo {
  static constexpr Range kSeconds{0, 24 * 60 * 60};
  static constexpr Range kCount{0, 10000};

  int firstInterstitialAppear = 90;
  int nextInterstitialAppear = 60;
  int freeInventoryToShowOnMine = 10;
  bool showOnMine = false;
  int countResourcesOnFactory = 10;
  bool showOnPutResources = false;
  bool showOnLevelCompleted = false;
  bool showOnPutResourcesOnMain = false;

  template <class D> static void Describe(D& d) {
    d("firstInterstitialAppear", &InterstitialRemoteInfo::firstInterstitialAppear, kSeconds);
    d("nextInterstitialAppear", &InterstitialRemoteInfo::nextInterstitialAppear, kSeconds);
    d("freeInventoryToShowOnMine", &InterstitialRemoteInfo::freeInventoryToShowOnMine, kCount);
    d("showOnMine", &InterstitialRemoteInfo::showOnMine);
    d("countResourcesOnFactory", &InterstitialRemoteInfo::countResourcesOnFactory, kCount);
    d("showOnPutResources", &InterstitialRemoteInfo::showOnPutResources);
    d("showOnLevelCompleted", &InterstitialRemoteInfo::showOnLevelCompleted);
    d("showOnPutResourcesOnMain", &InterstitialRemoteInfo::showOnPutResourcesOnMain);
  }
};

struct InterstitialsConfig : Asset {
  InterstitialRemoteInfo InterstitialsInfo;
  template <class D> static void Describe(D& d) { d("InterstitialsInfo", &InterstitialsConfig::InterstitialsInfo); }
};

}  // namespace by
