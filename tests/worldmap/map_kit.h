#pragma once
// The shipped world map for tests: a fresh game at a chosen level index with the wall clock pinned, the
// map loaded as the level sequence loads it, and readers of what it shows.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/test_world.h"
#include "worldmap/map_biom_income_data.h"

namespace by::test {

class MapKit : public ::testing::Test {
 protected:
  // 2026-12-24 12:00 UTC.
  static constexpr int64_t kNow = 639'022'896'000'000'000;
  static constexpr int64_t kSecond = MapBiomIncomeData::kTicksPerSecond;

  void SetUp() override;
  void TearDown() override;

  // A stored income record for one area: its buildings, claimed `secondsAgo` before now.
  static void StoreIncome(const std::string& area, int buildings, double secondsAgo);
  // Starts the services with the player at `levelIndex`.
  void StartGame(int levelIndex, const nlohmann::json& remote = nlohmann::json::object());
  // Loads the current level of the sequence (the map, at its place) and steps until it is up.
  void LoadCurrent();
  // Moves the pinned wall clock on.
  void PassWallSeconds(double seconds);
  // Steps frames until `done` holds or `seconds` of real time passed; true when it held.
  bool StepUntil(const std::function<bool()>& done, double seconds);

  TestWorld w;
  int64_t now = kNow;
};

}  // namespace by::test
