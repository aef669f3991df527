// The analytics lines of a level played from start-up to its finish, exactly as the log gets them.
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "ads/nuvoro_scene_anal_helper.h"
#include "core/global_constants.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/levels_controller.h"
#include "harness/reported_events.h"
#include "harness/test_world.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "quests/nuvoro_tutor_anal_helper.h"

namespace by {
namespace {

// Plays the first level with analytics going to a file and checks what was reported, either as raw
// lines or as collected events. Begin plays the part of a process start: it clears the static
// state of the helper, the world, the SDK and the game, then starts them in order and loads the
// level. The analytics file is set before the SDK starts, because the start-up reports are
// expected in it too. A restart is a Restart of the data folder followed by Begin, so saved
// preferences carry over while in-memory state does not.
class Analytics : public ::testing::Test {
 protected:
  void SetUp() override { Begin(); }
  void Begin() {
    NuvoroSceneAnalHelper::ResetStatic();
    World::Reset();
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::SetAnalyticsFile(w.data().File("analytics.jsonl"));
    Sdk::Start(SdkSettings{});
    Game::Init();
    Game::OnNuvoroInitialized();
    Game::LevelsController().LoadNext();
    w.StepSeconds(3.5);
    // A fatal failure here ends only Begin; when it is reached from SetUp, gtest also skips the
    // test body.
    ASSERT_EQ(World::Get().activeSceneName(), "Meadow_1");
  }
  void TearDown() override {
    NuvoroSceneAnalHelper::ResetStatic();
    Game::ResetForTests();
    Sdk::Reset();
  }
  // The analytics file's lines without their time stamps.
  std::vector<std::string> LogLines() {
    std::vector<std::string> out;
    std::ifstream f(w.data().File("analytics.jsonl"));
    for (std::string line; std::getline(f, line);) {
      // Parsing and dumping again puts the keys in alphabetical order, so the expected literals
      // must list theirs that way too.
      auto j = nlohmann::json::parse(line);
      j.erase("utcTicks");
      out.push_back(j.dump());
    }
    return out;
  }

  test::TestWorld w;
  test::ReportedEvents reported;
};

// The first level left alone for ten seconds and then finished: the start-up's reports, the level's start,
// every tracked quest started and completed at the finish, then the level's completion and its reward.
TEST_F(Analytics, AScriptedFirstLevelWritesExactlyTheseLines) {
  w.StepSeconds(10);
  World::Get().FindObjectOfType<InGameController>()->FinishLevel();
  w.StepSeconds(3);
  // The quests in the order they are tracked. A repeated name is a separate quest, told apart in
  // the log only by its number.
  const char* quests[] = {"CollectResource-Stone",  "PutResourcesOnMain-Stone", "CollectResource-Logs",
                          "PutResourcesOnMain-Logs", "CollectResource-Logs",    "CreateFactory-Sawmill",
                          "CollectResource-Logs",    "CollectResource-Stone",   "CollectResource-Planks",
                          "CreateFactory-Kiln",      "CollectResource-Stone",   "CollectResource-Bricks",
                          "PutResourcesOnMain-Bricks", "CollectResource-Logs",  "PutResourcesOnMain-Logs",
                          "CollectResource-Logs",    "CollectResource-Planks",  "PutResourcesOnMain-Planks"};
  std::vector<std::string> expected = {
      R"({"event":"application_loaded","params":{}})",
      R"({"event":"stage_started","params":{"level":1,"name":"0_Meadow_1","value":0}})",
      R"({"event":"tutorial_step","params":{"step":"010_loading_finished","tutorial":"main"}})"};
  for (int i = 0; i < static_cast<int>(std::size(quests)); ++i) {
    // A longer line would be cut at 199 characters and then fail the comparison.
    char line[200];
    // The index counts from 1 but the number inside the level name from 0: the first quest gives
    // index 1 and 000_00_CollectResource-Stone.
    std::snprintf(line, sizeof line, R"({"event":"level_start","params":{"index":%d,"level":"000_%02d_%s"}})", i + 1, i,
                  quests[i]);
    expected.push_back(line);
    std::snprintf(line, sizeof line, R"({"event":"level_complete","params":{"index":%d,"level":"000_%02d_%s","score":0}})",
                  i + 1, i, quests[i]);
    expected.push_back(line);
  }
  expected.push_back(R"({"event":"stage_completed","params":{"level":1,"name":"0_Meadow_1","value":12}})");
  expected.push_back(R"({"event":"rewarded_offer","params":{"placement":"ad_rewarded_multiply_reward"}})");
  expected.push_back(R"({"event":"soft_income","params":{"amount":120,"place":"finish","total":0}})");
  // The whole list is compared, so an extra line, a missing one or a changed order fails as well.
  EXPECT_EQ(LogLines(), expected);
}

TEST_F(Analytics, ALevelResumedAfterARestartStartsAgainWithItsSecondsAndCompletesOnce) {
  w.StepSeconds(6);
  w.data().Restart();  // a new process on the same data folder
  Begin();
  w.StepSeconds(4);
  World::Get().FindObjectOfType<InGameController>()->FinishLevel();
  w.StepSeconds(3);
  std::vector<nlohmann::json> started, completed;
  for (auto& e : reported.all()) {
    if (e["event"] == "stage_started") started.push_back(e["params"]);
    if (e["event"] == "stage_completed") completed.push_back(e["params"]);
  }
  // The collector is a member built once per test, so it holds the events of both runs: two
  // starts, but a completion only from the second.
  ASSERT_EQ(started.size(), 2u);
  ASSERT_EQ(completed.size(), 1u);
  // Kept every two seconds: at most that much is lost by the restart.
  EXPECT_GE(completed[0]["value"].get<int>(), 4 + 4);
  // With the check above this accepts 8 to 12: the 4 seconds stepped in this run plus 4 to 8
  // carried over or spent in loading.
  EXPECT_LE(completed[0]["value"].get<int>(), 4 + 8);
  // The saved record goes with the completion, so a later start has no unfinished level to resume.
  EXPECT_FALSE(PlayerPrefs::HasKey(NuvoroSceneAnalHelper::kLevelKey));
}

TEST_F(Analytics, ATutorialStepIsReportedOncePerInstallation) {
  EXPECT_FALSE(NuvoroTutorAnalHelper::TutorialStep(GlobalConstants::TutorEvents::T_010_LOADING_FINISHED)) << "at the first load";
  // The result says whether the step was reported now: true for this first call, false for the
  // same step after the restart below, since the record is kept in the data folder.
  EXPECT_TRUE(NuvoroTutorAnalHelper::TutorialStep(GlobalConstants::TutorEvents::T_240_UPRGADE_BACKPACK_LEVEL));
  w.data().Restart();
  Begin();
  EXPECT_FALSE(NuvoroTutorAnalHelper::TutorialStep(GlobalConstants::TutorEvents::T_240_UPRGADE_BACKPACK_LEVEL));
  int steps = 0;
  for (auto& e : reported.all()) steps += e["event"] == "tutorial_step";
  // Two over both runs: the loading step from the first start and the backpack step from this
  // test. The second Begin adds none.
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace by
