#pragma once
// A fresh run of the game services for tests: the test world's empty data folder, a fresh SDK that is
// ready at once, the trace collected, and the registry built from configuration files the test lays over
// the assets.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/test_world.h"
#include "platform/sdk/ads.h"

namespace by::test {

// Records what the game asked of advertisements; says no to everything.
struct RecordingAds : NoAdsService {
  std::vector<std::string>* asked;
  explicit RecordingAds(std::vector<std::string>* log) : asked(log) {}
  bool IsInterstitialReady(const std::string& placement) override {
    asked->push_back(placement);
    return false;
  }
};

class FlowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A level asset "Levels/<name>" playing the scene of the same name.
  void AddLevel(const std::string& name, const std::string& gameType = "BuildingGame", int reward = 100);
  // A level scene with the building level's controller, its finish sequence and nothing else.
  void AddLevelScene(const std::string& name, const std::string& extraObjects = "");
  // GameConfig whose level sequence is the given biomes (lists of level names; levels are added).
  void SetSequence(const std::vector<std::vector<std::string>>& gameBioms, const std::vector<std::string>& endgame);
  void SetRemote(const nlohmann::json& doc);
  // Starts the SDK (ready at once) and builds the registry.
  void StartGame();
  // A new process: forgets every service and the in-memory store, keeps the data folder.
  void Restart();

  std::vector<nlohmann::json> Events(const std::string& name) const;
  long long FrameOf(const std::string& event, const std::string& scene = "") const;
  // An int of the preference file in the data folder (what a later run would read).
  std::optional<int> StoredInt(const std::string& key) const;

  TestWorld w;
  std::filesystem::path dataDir;
  std::vector<std::string> adsAsked;
};

}  // namespace by::test
