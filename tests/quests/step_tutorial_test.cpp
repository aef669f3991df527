// The step tutorial on small levels: which steps are active, when a collect step is done, what a step that
// another one closed unlocks, and what a reload keeps.
#include <gtest/gtest.h>

#include "platform/storage/player_prefs.h"
#include "quest_kit.h"
#include "quests/tutorial_controller.h"
#include "things/back_pack_controller.h"

namespace by::test {
namespace {

using Ids = std::vector<int>;

struct StepTutorialTest : QuestTest {
  // A level without quests whose tutorial has these steps (JSON objects of TutorialStep).
  TutorialController* LoadSteps(const std::string& steps) {
    Load({{{"Planks", 20}},
          {},
          {},
          "-",
          {R"({"name": "Tutorial", "components": [
        {"type": "TutorialController", "steps": )" +
           steps + "}]}"}});
    w.Step(2);
    return World::Get().FindObjectOfType<TutorialController>();
  }
  void Take(const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) Pack()->GetThing(Kind(kind).get());
  }
};

TEST_F(StepTutorialTest, ACollectStepCountsWhatTheBackpackHoldsWhenAThingArrives) {
  TutorialController* t = LoadSteps(R"([
      {"name": "logs", "StepType": "CollectIngredients", "EstimatedThingConfig": "Things/Logs", "ThingsCountToFinish": 3},
      {"name": "fill", "StepType": "PutThingsInBuilding", "EstimatedThingConfig": "Things/Planks",
       "ThingsCountToFinish": 2, "estimatedPattern": "MainPattern", "FinishedTutorialsToStart": [0]}])");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ActiveStepsIds(), Ids({0}));
  Give("Logs", 2);
  Take("Logs", 2);
  Give("Logs", 2);  // four arrived, two held
  EXPECT_EQ(t->ActiveStepsIds(), Ids({0}));
  EXPECT_FALSE(PlayerPrefs::HasKey("TestTTrCnt"));
  Give("Stone", 3);  // another kind does not count
  EXPECT_EQ(t->ActiveStepsIds(), Ids({0}));
  Give("Logs", 1);
  EXPECT_EQ(t->ActiveStepsIds(), Ids({1}));
  EXPECT_EQ(PlayerPrefs::GetInt("TestTTrCnt"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TestTTrId0", -1), 0);
}

TEST_F(StepTutorialTest, AStepWaitingForAClosedStepStartsWhenThatOneIsClosed) {
  TutorialController* t = LoadSteps(R"([
      {"name": "logs", "StepType": "CollectIngredients", "EstimatedThingConfig": "Things/Logs",
       "ThingsCountToFinish": 1, "ClosedTutorialsOnComplete": [1]},
      {"name": "stone", "StepType": "CollectIngredients", "EstimatedThingConfig": "Things/Stone", "ThingsCountToFinish": 1},
      {"name": "sand", "StepType": "CollectIngredients", "EstimatedThingConfig": "Things/Sand",
       "ThingsCountToFinish": 1, "FinishedTutorialsToStart": [1]}])");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ActiveStepsIds(), Ids({0, 1}));
  Give("Logs", 1);
  EXPECT_EQ(t->NotCompletedStepsIds(), Ids({2}));
  EXPECT_EQ(t->ActiveStepsIds(), Ids({2}));
  // Only the step that was done is stored; the closed one was never taught.
  EXPECT_EQ(PlayerPrefs::GetInt("TestTTrCnt"), 1);
}

TEST_F(StepTutorialTest, AReloadStartsWithTheStoredStepsDoneAndTheArrowOnTheNextOne) {
  // Stored by an earlier run: steps 0 and 1, and an id the list no longer has.
  PlayerPrefs::SetInt("TestTTrCnt", 3);
  PlayerPrefs::SetInt("TestTTrId0", 0);
  PlayerPrefs::SetInt("TestTTrId1", 1);
  PlayerPrefs::SetInt("TestTTrId2", 7);
  TutorialController* t = LoadSteps(R"([
      {"name": "logs", "StepType": "CollectIngredients", "EstimatedThingConfig": "Things/Logs", "ThingsCountToFinish": 3},
      {"name": "stone", "StepType": "CollectIngredients", "EstimatedThingConfig": "Things/Stone",
       "ThingsCountToFinish": 3, "FinishedTutorialsToStart": [0]},
      {"name": "fill", "StepType": "PutThingsInBuilding", "EstimatedThingConfig": "Things/Planks",
       "ThingsCountToFinish": 2, "estimatedPattern": "MainPattern", "FinishedTutorialsToStart": [1]}])");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->NotCompletedStepsIds(), Ids({2}));
  ASSERT_NE(t->CurrentStep(), nullptr);
  EXPECT_EQ(t->CurrentStep()->name, "fill");
  // The level plays: the arrow goes to the building the step fills.
  w.StepSeconds(0.5);
  ASSERT_NE(t->ArrowTarget(), nullptr);
  EXPECT_EQ(t->ArrowTarget()->name, "MainPattern");
}

}  // namespace
}  // namespace by::test
