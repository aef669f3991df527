#pragma once
// The shipped world map for tests: a fresh game at a chosen level index with the wall clock pinned, the
// map loaded as the level sequence loads it, and readers of what it shows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/shipped_levels.h"
#include "harness/test_world.h"
#include "platform/core/event.h"
#include "platform/sdk/ads.h"
#include "worldmap/map_biom_income_data.h"

namespace by {
class MapBiomIncomeController;
}

namespace by::test {

// A rewarded advertisement that is always ready and closes on the test's word.
struct HeldRewardedAds : NoAdsService {
  std::vector<std::string> shown;
  std::function<void()> pendingReward;
  std::function<void(AdResult)> pendingClose;
  bool IsRewardedReady(const std::string&) override { return true; }
  void ShowRewarded(const std::string& placement, std::function<void()> onReward,
                    std::function<void(AdResult)> onClosed) override {
    shown.push_back(placement);
    pendingReward = std::move(onReward);
    pendingClose = std::move(onClosed);
  }
  // Watched to the end (the reward first), closed early, or failed.
  void Close(AdResult result) {
    if (result == AdResult::Shown && pendingReward) pendingReward();
    if (auto close = pendingClose) close(result);
  }
};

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
  // The map at the current index, its reveals already seen.
  void OpenSeenMap(int levelIndex = Shipped().MapIndex(), const nlohmann::json& remote = nlohmann::json::object());
  // The map's one biome area, the meadow.
  by::MapBiomIncomeController& Meadow();
  int Balance() const;
  // Presses the button named `name` as a finger would, at its centre; false when no press reaches it.
  bool Press(const std::string& name);
  // The analytics events of that name reported so far.
  std::vector<nlohmann::json> Reported(const std::string& name) const { return ReportedOf(reported_, name); }
  // Moves the pinned wall clock on.
  void PassWallSeconds(double seconds);
  // Steps frames until `done` holds or `seconds` of real time passed; true when it held.
  bool StepUntil(const std::function<bool()>& done, double seconds);

  TestWorld w;
  int64_t now = kNow;

 private:
  static std::vector<nlohmann::json> ReportedOf(const std::vector<nlohmann::json>& all, const std::string& name);
  std::vector<nlohmann::json> reported_;
  Subscription reports_;
};

}  // namespace by::test
