#pragma once
// A fresh world with the game registry for the mining tests: the real catalogue, scene snippets for the
// ground services, and a scripted interstitial service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/thing_config.h"
#include "harness/temp_data_folder.h"
#include "harness/test_world.h"
#include "mining/mining_interstitials.h"

namespace by::test {

// The flight service and the ground, which every mining scene needs.
inline const char* kGroundServices = R"(
  {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
  {"name": "Ground", "components": [{"type": "DropItemController"}]})";

struct MiningTest : ::testing::Test {
  TempDataFolder data;
  TestWorld w;

  void SetUp() override {
    Game::ResetForTests();
    Game::Init();
    Log::Clear();
  }
  void TearDown() override {
    IMiningInterstitials::SetService(nullptr);
    Game::ResetForTests();
  }
  // `objects`: more scene objects after the ground services.
  void Load(const std::string& objects) {
    w.LoadSceneText(std::string(R"({"objects": [)") + kGroundServices + (objects.empty() ? "" : ",") + objects + "]}");
  }
  template <class T> T* Get(const std::string& object) {
    GameObject* go = w.Find(object);
    EXPECT_TRUE(go) << object;
    return go ? go->GetComponent<T>() : nullptr;
  }
  static ThingConfigPtr Kind(const std::string& name) { return Resources::Load<ThingConfig>("Things/" + name); }
};

// An interstitial service whose answers the test sets, and which closes an interstitial when told.
class ScriptedInterstitials : public IMiningInterstitials {
 public:
  bool able = true;
  int freeSlotsToShow = 10;
  int shown = 0;

  bool AbleShowMineAds() override { return able; }
  int CountFreeBackpackSlotsToShow() const override { return freeSlotsToShow; }
  void ShowMiningInterstitial() override { ++shown; }
  Event<int>& OnInterstitialTimePassed() override { return timePassed_; }
  // The interstitial closes after `seconds`.
  void Close(int seconds) { timePassed_.SafeInvoke(seconds); }
  size_t listeners() const { return timePassed_.count(); }

 private:
  Event<int> timePassed_;
};

inline void ExpectNear(Vec3 got, Vec3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace by::test
