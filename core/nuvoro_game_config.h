#pragma once
// The remote-configuration record: plain numbers, and texts that hold small JSON documents which their
// consumers decode. A field that is missing, of the wrong kind or out of its range keeps its default.
#include <string>

#include "platform/core/serialize.h"

namespace by {

struct NuvoroGameConfig {
  static constexpr double kSecondsPerDay = 24 * 3600;
  static constexpr double kSecondsPerYear = 365 * kSecondsPerDay;

  std::string levels;
  std::string interstitialsInfo;
  std::string rewardedInfo;
  std::string adsFadeInfo;
  std::string resourcesTakeInfo;
  std::string trashInfo;
  int disableUpgrades = 0;
  float map_show_popup_edge = 0.1f;
  float map_money_per_second = 0.05f;
  float map_money_max_time = 1800;
  float map_money_tik_seconds = 10;
  float factoryMaxProduction = -1;
  std::string increasedData;
  std::string adsBonusData;
  std::string cameraData;
  int disableChests = 0;
  int useFirstTutorial = 1;
  std::string upgradesRemoteData;
  std::string gemsData;
  int finishWithAllQuests = 0;
  std::string abInfo;
  std::string arrowData;
  std::string patternStagesData;
  std::string questsBuildingsLockMode;
  int showBuildingLockAlways = 0;
  int skipAllCollectQuests = 0;
  int skipMainBuildingCollectQuests = 0;

  // The record of the SDK's remote document, decoded again only when the SDK replaces the document.
  static const NuvoroGameConfig& Remote();
  // Each field on its own: one of the wrong kind is logged and keeps its default. A document field given
  // as a JSON object or array (rather than as its text) is taken as that text.
  static NuvoroGameConfig FromDocument(const json& doc);

  template <class D> static void Describe(D& d) {
    d("levels", &NuvoroGameConfig::levels);
    d("interstitialsInfo", &NuvoroGameConfig::interstitialsInfo);
    d("rewardedInfo", &NuvoroGameConfig::rewardedInfo);
    d("adsFadeInfo", &NuvoroGameConfig::adsFadeInfo);
    d("resourcesTakeInfo", &NuvoroGameConfig::resourcesTakeInfo);
    d("trashInfo", &NuvoroGameConfig::trashInfo);
    d("disableUpgrades", &NuvoroGameConfig::disableUpgrades);
    d("map_show_popup_edge", &NuvoroGameConfig::map_show_popup_edge, Range{0, 1});
    d("map_money_per_second", &NuvoroGameConfig::map_money_per_second, Range{0, 1000});
    d("map_money_max_time", &NuvoroGameConfig::map_money_max_time, Range{0, kSecondsPerYear});
    d("map_money_tik_seconds", &NuvoroGameConfig::map_money_tik_seconds, Range{0.1, kSecondsPerDay});
    d("factoryMaxProduction", &NuvoroGameConfig::factoryMaxProduction, Range{-1, kSecondsPerDay});
    d("increasedData", &NuvoroGameConfig::increasedData);
    d("adsBonusData", &NuvoroGameConfig::adsBonusData);
    d("cameraData", &NuvoroGameConfig::cameraData);
    d("disableChests", &NuvoroGameConfig::disableChests);
    d("useFirstTutorial", &NuvoroGameConfig::useFirstTutorial);
    d("upgradesRemoteData", &NuvoroGameConfig::upgradesRemoteData);
    d("gemsData", &NuvoroGameConfig::gemsData);
    d("finishWithAllQuests", &NuvoroGameConfig::finishWithAllQuests);
    d("abInfo", &NuvoroGameConfig::abInfo);
    d("arrowData", &NuvoroGameConfig::arrowData);
    d("patternStagesData", &NuvoroGameConfig::patternStagesData);
    d("questsBuildingsLockMode", &NuvoroGameConfig::questsBuildingsLockMode);
    d("showBuildingLockAlways", &NuvoroGameConfig::showBuildingLockAlways);
    d("skipAllCollectQuests", &NuvoroGameConfig::skipAllCollectQuests);
    d("skipMainBuildingCollectQuests", &NuvoroGameConfig::skipMainBuildingCollectQuests);
  }
};

}  // namespace by
