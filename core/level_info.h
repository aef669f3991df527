#pragma once
// One level of the sequence: the scene to load and the kind of game played in it. The asset name is the
// level's identifier in remote lists, analytics and quest keys.
#include <memory>
#include <string>

#include "core/game_type.h"
#include "platform/core/registry.h"

namespace by {

struct LevelInfo : Asset {
  std::string SceneName;
  by::GameType GameType = GameType::BuildingGame;
  int CompletionReward = 100;
  int QuestsSummaryReward = 100;
  // The level's main building pattern; none for levels without a main building.
  std::shared_ptr<Asset> mainPattern;

  const std::shared_ptr<Asset>& MainPattern() const { return mainPattern; }

  template <class D> static void Describe(D& d) {
    d("SceneName", &LevelInfo::SceneName);
    d("GameType", &LevelInfo::GameType);
    d("CompletionReward", &LevelInfo::CompletionReward);
    d("QuestsSummaryReward", &LevelInfo::QuestsSummaryReward);
    d("mainPattern", &LevelInfo::mainPattern);
  }
};

using LevelInfoRef = std::shared_ptr<LevelInfo>;

}  // namespace by
