#pragma once
// A fresh world with the game registry for the things tests, the real catalogue and a few fixture kinds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/thing_config.h"
#include "harness/temp_data_folder.h"
#include "harness/test_world.h"
#include "things/thing.h"

namespace by::test {

struct ThingsTest : ::testing::Test {
  TempDataFolder data;  // the coins of picked-up items go to the preference store
  TestWorld w;

  // Fixtures lay their files first: laying one drops every loaded asset, and a kind loaded again is
  // another kind than the one the game configuration holds.
  void SetUp() override {
    // Same type and colour as the planks, but another kind: an equal thing that is not the same kind.
    w.AddFile("Things/TestPlanksTwin.json", R"({"type": "ThingConfig", "VisualObjectPrefab": "Templates/Things/Planks",
        "ThingType": "Things/Types/TypeWood", "ThingColor": "Things/Colors/ColorTimber"})");
    Game::ResetForTests();
    Game::Init();
    Log::Clear();
  }
  void TearDown() override { Game::ResetForTests(); }

  static ThingConfigPtr Kind(const std::string& name) { return Resources::Load<ThingConfig>("Things/" + name); }
  static ThingPtr Make(const std::string& kind, Vec3 at = Vec3(0)) { return Kind(kind)->CrateOne(at, kIdentity); }
};

inline void ExpectNear(Vec3 got, Vec3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// Steps frames until `value` changed `changes` times (at most ten seconds); the frames between changes.
inline std::vector<int> FramesBetweenChanges(TestWorld& w, const std::function<int()>& value, int changes) {
  std::vector<int> gaps;
  int last = value(), frames = 0;
  while (static_cast<int>(gaps.size()) < changes && frames < 600) {
    w.Step();
    ++frames;
    if (value() != last) {
      gaps.push_back(frames);
      frames = 0;
      last = value();
    }
  }
  return gaps;
}

// A wait of `seconds` ends on the first frame at which they have passed: at 60 frames a second that is
// the next whole frame, or the one after when the float value lies just above it.
inline void ExpectAbout(int frames, double seconds) {
  EXPECT_GE(frames / 60.0, seconds - 1e-6) << frames << " frames for " << seconds << " s";
  EXPECT_LT(frames / 60.0, seconds + 2.0 / 60) << frames << " frames for " << seconds << " s";
}

}  // namespace by::test
