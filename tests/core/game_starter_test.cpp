/*
 * Runs the start-up scene against an SDK with a chosen start delay and reads from the trace the
 * frames in which remote settings were applied and the next level was requested. Resets on both
 * sides of a test keep its services and listener from leaking into others.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/test_world.h"
#include "platform/core/trace.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

std::vector<nlohmann::json> g_trace;
void Collect(const std::string& line) { g_trace.push_back(nlohmann::json::parse(line)); }

struct Starter : ::testing::Test {
  test::TestWorld w;
  void SetUp() override {
    g_trace.clear();
    Trace::SetListener(&Collect);
    Sdk::Reset();
    Game::ResetForTests();
  }
  void TearDown() override {
    Trace::SetListener(nullptr);
    Sdk::Reset();
    Game::ResetForTests();
  }
  long long FrameOf(const std::string& event) {
    for (auto& e : g_trace)
      if (e["event"] == event) return e["frame"].get<long long>();
    return -1;
  }
  void StartUp(double sdkSeconds) {
    SdkSettings s;
    s.initSeconds = sdkSeconds;
    Sdk::Start(s);
    Game::Init();
    w.LoadSceneText(R"({"objects": [{"name": "GameStarter", "components": [{"type": "GameStarter"}]}]})", "Init");
  }
};

TEST_F(Starter, ReadySdkFansOutOnTheFirstFrameAndLoadsATenthOfASecondLater) {
  StartUp(0);
  w.Step();
  EXPECT_EQ(FrameOf("remote_applied"), 1);
  w.StepSeconds(0.1);
  // Six frames after frame 1, which is 0.1 s at 60 frames per second.
  EXPECT_EQ(FrameOf("load_next"), 7);
}

TEST_F(Starter, WaitsFrameByFrameForTheSdkAndCompletesUnderTimeScaleZero) {
  Time::setTimeScale(0);
  StartUp(0.5);
  // Still short of the SDK's 0.5 s, so nothing may be applied yet.
  w.StepSeconds(0.45);
  EXPECT_EQ(FrameOf("remote_applied"), -1);
  w.StepSeconds(0.7);
  EXPECT_GT(FrameOf("remote_applied"), 0);
  // The same six frames as at normal speed: the delay before loading does not depend on the time
  // scale.
  EXPECT_EQ(FrameOf("load_next") - FrameOf("remote_applied"), 6);
}

}  // namespace
}  // namespace by
