// The character's walk in the trace: lines only after real moves, no faster than the period, and a new
// level's character is no move of the old one.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/test_world.h"
#include "platform/core/trace.h"
#include "player/player_trace.h"

namespace by {
namespace {

// The list is a function-local static because the listener lambda captures nothing and so reaches
// it by name. It therefore outlives each test and has to be emptied per fixture.
std::vector<nlohmann::json>& Lines() {
  static std::vector<nlohmann::json> lines;
  return lines;
}

struct PlayerTraceTest : ::testing::Test {
  test::TestWorld w;

  // The list is emptied before the listener goes in, so a test starts from zero lines. Events
  // other than player_moved are dropped here, which lets the tests count lines directly.
  PlayerTraceTest() {
    Lines().clear();
    Trace::SetListener([](const std::string& line) {
      auto j = nlohmann::json::parse(line);
      if (j["event"] == "player_moved") Lines().push_back(j);
    });
  }
  // The listener is shared by the whole process, so it is removed or traces from later tests would
  // still be collected.
  ~PlayerTraceTest() override { Trace::SetListener(nullptr); }

  void Level(const std::string& scene, Vec3 at) {
    w.LoadSceneText(R"({"objects": [{"name": "Player", "position": [)" + std::to_string(at.x) + ",0," +
                        std::to_string(at.z) + R"(], "components": [{"type": "UserUnit"}]}]})",
                    scene);
    World::Get().Module<PlayerTrace>();
  }
  Transform& Player() { return w.Find("Player")->transform(); }
};

TEST_F(PlayerTraceTest, ReportsMovesOfAtLeastAStepAndStaysQuietOtherwise) {
  Level("Meadow_1", {0, 0, 0});
  w.StepSeconds(2);
  EXPECT_TRUE(Lines().empty());  // standing still

  // The move is about 0.14 units long (the root of 0.01 + 0.01).
  Player().SetPosition({0.1f, 0, 0.1f});  // less than a step
  w.StepSeconds(1);
  EXPECT_TRUE(Lines().empty());

  Player().SetPosition({1.234f, 0, -2.5f});
  w.StepSeconds(1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]["scene"], "Meadow_1");
  // The trace carries two decimals: 1.234 arrives as 1.23.
  EXPECT_FLOAT_EQ(Lines()[0]["x"].get<float>(), 1.23f);
  EXPECT_FLOAT_EQ(Lines()[0]["z"].get<float>(), -2.5f);
}

TEST_F(PlayerTraceTest, WalkingSteadilyGivesOneLinePerPeriod) {
  Level("Meadow_1", {0, 0, 0});
  w.Step();
  for (int frame = 0; frame < 180; ++frame) {  // 3 s at 2 m/s
    Player().Translate({2.0f / 60, 0, 0});
    w.Step();
  }
  // Five or six lines in three seconds put the period near half a second, where one line per frame
  // would give 180.
  EXPECT_GE(Lines().size(), 5u);
  EXPECT_LE(Lines().size(), 6u);
  for (size_t i = 1; i < Lines().size(); ++i)
    EXPECT_GT(Lines()[i]["x"].get<float>(), Lines()[i - 1]["x"].get<float>());
}

TEST_F(PlayerTraceTest, TheNextLevelsCharacterIsNoMove) {
  Level("Meadow_1", {0, 0, 0});
  w.StepSeconds(1);
  // Against the old position this would be a jump of about 42 units, so the last reported point
  // must not carry over between scenes.
  Level("Meadow_2", {30, 0, 30});
  w.StepSeconds(1);
  EXPECT_TRUE(Lines().empty());
  Player().SetPosition({31, 0, 30});
  w.StepSeconds(1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]["scene"], "Meadow_2");
}

}  // namespace
}  // namespace by
