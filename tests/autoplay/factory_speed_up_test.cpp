// The bot at a factory it waits at: it taps the factory's speed-up offer only while the factory works, the
// pile it waits for is empty, the offer shows and a rewarded advertisement is ready.
#include "autoplay/factory_speed_up.h"

#include <gtest/gtest.h>

#include "ads/advertesiment_module.h"
#include "core/game.h"
#include "core/saves_controller.h"
#include "harness/scripted_ads.h"
#include "harness/test_world.h"
#include "platform/render/data/screen.h"
#include "production/factory_controller.h"

namespace by {
namespace {

// A sawmill (two logs make a plank) with logs for cycles on its intake, the player beside its output, a
// camera looking at both and the world-info interface.
const char* kScene = R"({"objects": [
  {"name": "Main", "tag": "MainCamera", "position": [0, 12, -12], "rotation": [45, 0, 0], "components": [{"type": "Camera"}]},
  {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
  {"name": "WorldInfos", "template": "Templates/UI/WorldInfos"},
  {"name": "Player", "position": [1, 0, 2], "components": [{"type": "UserUnit"}]},
  {"name": "Saw", "components": [{"type": "FactoryController",
    "factoryConfig": {"name": "TestSaw", "FactoryName": "Sawmill", "ProductionDelay": 30,
      "InInfos": [{"Thing": "Things/Logs", "Count": 2}], "OutInfos": [{"Thing": "Things/Planks"}]},
    "outThingTrigger": "SawOut", "inPositions": [{"Positions": [[0, 0, -2]]}], "outPositions": [{"Positions": [[0, 0, 2]]}]}],
   "children": [{"name": "SawOut", "position": [0, 0, 2], "components": [
     {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]}]})";

class BotSpeedUp : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::ResetForTests();
    Game::Init();
    ads = test::ScriptedAds::Install();
    Screen::SetSize(540, 960);
  }
  void TearDown() override {
    Sdk::SetAds(std::make_unique<NoAdsService>());
    Game::ResetForTests();
  }
  // The scene with `logs` on the intake and `planks` on the output pile; the offer has had time to show.
  void Load(int logs, int planks) {
    FactorySaveData piles;
    piles.InCounts = std::vector<std::int32_t>{logs};
    piles.OutCounts = std::vector<std::int32_t>{planks};
    Game::SavesController().ActiveSaveData().AddFactory("TestSaw", piles);
    w.LoadSceneText(kScene);
    w.StepSeconds(1.5);
    saw = w.Find("Saw")->GetComponent<FactoryController>();
    module = dynamic_cast<AdvertesimentModule*>(saw->AdvertisementModule());
  }
  Goal WaitingForPlanks() {
    Goal goal;
    goal.kind = Goal::Kind::Collect;
    goal.target = w.Find("Saw");
    goal.thing = saw->OutPiles()[0].Info.Thing.get();
    return goal;
  }
  // The bot looks, and the frames after let its tap land.
  void BotLooks(const Goal& goal) {
    bot.Frame(goal);
    w.Step(3);
  }

  test::TestWorld w;
  test::ScriptedAds* ads = nullptr;
  FactoryController* saw = nullptr;
  AdvertesimentModule* module = nullptr;
  FactorySpeedUp bot;
};

TEST_F(BotSpeedUp, WaitingAtAWorkingFactoryItTakesTheSpeedUp) {
  Load(4, 0);
  ASSERT_NE(module, nullptr);
  ASSERT_TRUE(module->infoShowed());
  BotLooks(WaitingForPlanks());
  EXPECT_EQ(ads->shown, 1);
  EXPECT_TRUE(module->BonusActive());
}

TEST_F(BotSpeedUp, ItLeavesTheOfferAloneWhenItWouldNotHelpOrCannotBeWatched) {
  struct Case {
    const char* what;
    int logs, planks;
    bool ready;
  };
  for (Case c : {Case{"nothing to make", 1, 0, true}, Case{"planks to take already", 4, 3, true},
                 Case{"no advertisement ready", 4, 0, false}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    ads->ready = c.ready;
    Load(c.logs, c.planks);
    BotLooks(WaitingForPlanks());
    EXPECT_EQ(ads->shown, 0);
    EXPECT_FALSE(module->BonusActive());
  }
}

}  // namespace
}  // namespace by
