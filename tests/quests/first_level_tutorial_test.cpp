// The first level's tutorial as a new player meets it, on the shipped level with an empty data folder:
// the quest card and its hint come in, a drag hint follows until the player steers, the main building is
// shown after the first quest with a block to tap, and the step tutorial leads through mining, carrying,
// building, producing and filling, also across a restart in the middle of a step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/autoplay_bot.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/user_unit.h"
#include "harness/game_program.h"
#include "harness/reported_events.h"
#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "quests/destination_arrow.h"
#include "quests/first_tutorial_controller.h"
#include "quests/quests_controller.h"
#include "quests/tutorial_controller.h"
#include "ui/show_me_how_panel.h"

namespace by::test {
namespace {

constexpr double kDt = 1.0 / 60.0;

InGameController* Level() { return World::Get().FindObjectOfType<InGameController>(); }
bool InGame() { return Level() && Level()->GameState() == GameState::InGame; }
bool Shown(const std::string& name) { return World::Get().Find(name) != nullptr; }
TutorialController* Steps() { return World::Get().FindObjectOfType<TutorialController>(); }
FirstTutorialController* Opening() { return World::Get().FindObjectOfType<FirstTutorialController>(true); }
QuestsController* Quests() { return World::Get().FindObjectOfType<QuestsController>(); }
std::string CurrentStep() {
  const TutorialStep* step = Steps() ? Steps()->CurrentStep() : nullptr;
  return step ? step->name : "";
}

Vec2 CentreOf(const std::string& name) {
  Vec3 c[4];
  World::Get().Find(name)->GetComponent<RectTransform>()->GetWorldCorners(c);
  return Vec2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
}

class FirstLevelTutorial : public ::testing::Test {
 protected:
  void TearDown() override {
    Input::Get().SetJoystickOverride(std::nullopt);
    Game::ResetForTests();
    Sdk::Reset();
  }

  void StartProgram(const std::optional<nlohmann::json>& remote = std::nullopt) {
    StartGameProgram(remote);
    ASSERT_TRUE(StepUntil(InGame, 30));
  }
  void Restart() {
    RestartGameProgram(w);
    ASSERT_TRUE(StepUntil(InGame, 30));
  }
  // How many times the analytics step was reported.
  int Reported(const std::string& step) const {
    int n = 0;
    for (const nlohmann::json& p : events_.Params("tutorial_step")) n += p["step"] == step;
    return n;
  }

  // Steps until `done` holds, at most `seconds` of game time, calling `each` every frame.
  template <class Done, class Each> bool StepUntil(Done done, double seconds, Each each) {
    for (double t = 0; t < seconds; t += kDt) {
      if (done()) return true;
      w.Step(1, kDt);
      each();
    }
    return done();
  }
  template <class Done> bool StepUntil(Done done, double seconds) {
    return StepUntil(done, seconds, [] {});
  }

  // The step tutorial's steps in the order they came up, each once.
  void NoteStep() {
    std::string step = CurrentStep();
    if (!step.empty() && (order_.empty() || order_.back() != step)) order_.push_back(step);
  }

  TestWorld w;
  ReportedEvents events_;
  std::vector<std::string> order_;
};

TEST_F(FirstLevelTutorial, LeadsANewPlayerStepByStepAndResumesTheStepItWasInAfterARestart) {
  StartProgram();
  ASSERT_NE(Opening(), nullptr);
  ASSERT_TRUE(Opening()->Running());
  // The card comes in with the tutorial, then its hint, without the finger.
  EXPECT_FALSE(Shown("QuestCard"));
  w.StepSeconds(0.5, kDt);
  EXPECT_TRUE(Shown("QuestCard"));
  w.StepSeconds(0.6, kDt);
  ASSERT_TRUE(Shown("ShowMeHowPanel"));
  EXPECT_EQ(World::Get().Find("ShowMeHowText")->GetComponent<Text>()->text, "Show me how");
  EXPECT_FALSE(Shown("ShowMeHowFinger"));
  // Standing still: the drag hint comes about three and a half seconds in.
  w.StepSeconds(2.1, kDt);
  EXPECT_FALSE(Shown("DragTutorialBlock"));
  w.StepSeconds(0.6, kDt);
  ASSERT_TRUE(Shown("DragTutorialBlock"));
  EXPECT_EQ(Reported("020_movement_started"), 0);

  // A finger drags across the screen: the character walks and the hint goes.
  Vec2 centre(Screen::width() / 2.0f, Screen::height() / 3.0f);
  auto drag = std::make_shared<ScriptedInput>();
  drag->Drag(0, 1, centre, centre + Vec2(0, 150), 1.0);
  Input::Get().Play(drag);
  w.StepSeconds(1.6, kDt);
  EXPECT_FALSE(Shown("DragTutorialBlock"));
  EXPECT_EQ(Reported("020_movement_started"), 1);
  EXPECT_EQ(CurrentStep(), "mine_stone");
  // The step's own arrow lies at the character's feet and aims at the stone.
  ASSERT_TRUE(Shown("TutorialArrow"));
  auto* arrow = World::Get().Find("TutorialArrow")->GetComponent<DestinationArrow>();
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(Steps()->ArrowTarget(), nullptr);
  EXPECT_EQ(arrow->Target(), &Steps()->ArrowTarget()->transform());
  Vec3 feet = World::Get().FindObjectOfType<UserUnit>()->transform().position();
  Vec3 at = arrow->transform().position();
  EXPECT_LT(glm::length(Vec2(at.x - feet.x, at.z - feet.z)), 0.1f) << "it follows the character";

  // The bot plays on. When the first quest is done, the camera shows the main building and the block
  // holds the next quest back until it is closed; a tap on continue in its first moments does nothing.
  AutoplayBot& bot = AutoplayBot::Start({1, false});
  auto noteStep = [this] { NoteStep(); };
  ASSERT_TRUE(StepUntil([] { return Shown("TutorialArrowBlock"); }, 120, noteStep));
  EXPECT_TRUE(Shown("MainBuildingCamera"));
  int heldQuest = Quests()->GetActiveQuestIndex();
  auto early = std::make_shared<ScriptedInput>();
  early->Tap(0, 2, CentreOf("TutorialContinue"));
  Input::Get().Play(early);
  w.StepSeconds(0.5, kDt);
  EXPECT_TRUE(Shown("TutorialArrowBlock"));
  ASSERT_TRUE(StepUntil([] { return !Shown("TutorialArrowBlock"); }, 10,
                        [&] {
                          NoteStep();
                          EXPECT_EQ(Quests()->GetActiveQuestIndex(), heldQuest);
                        }));
  ASSERT_TRUE(StepUntil([&] { return Quests()->GetActiveQuestIndex() > heldQuest; }, 3, noteStep));
  EXPECT_FALSE(Shown("MainBuildingCamera"));

  // In the middle of carrying stone to the cabin, the program starts again.
  auto midCarry = [] {
    const TutorialStep* s = Steps()->CurrentStep();
    return s && s->name == "carry_stone" && s->ThingsCountToFinish < 40;
  };
  ASSERT_TRUE(StepUntil(midCarry, 120, noteStep)) << CurrentStep();
  bot.Stop();
  Restart();
  ASSERT_NE(Steps(), nullptr);
  ASSERT_NE(Steps()->CurrentStep(), nullptr);
  EXPECT_EQ(Steps()->CurrentStep()->name, "carry_stone");
  EXPECT_EQ(Steps()->CurrentStep()->ThingsCountToFinish, 48) << "a step's partial count is not kept";

  // The rest of the steps, in order; the main building is not shown again.
  AutoplayBot& again = AutoplayBot::Start({1, false});
  ASSERT_TRUE(StepUntil([] { return !Steps() || !Steps()->CurrentStep(); }, 400,
                        [&] {
                          NoteStep();
                          EXPECT_FALSE(Shown("TutorialArrowBlock"));
                        }))
      << CurrentStep();
  ASSERT_NE(Steps(), nullptr) << "the level ended with a step open: " << order_.back();
  again.Stop();
  EXPECT_EQ(order_, (std::vector<std::string>{"mine_stone", "carry_stone", "mine_logs", "carry_logs", "build_sawmill",
                                              "make_planks", "build_kiln", "fill_planks"}));
  // Analytics: each step once for the installation, across both runs.
  for (const char* step : {"010_loading_finished", "020_movement_started", "030_mining_wood_started",
                           "050_place_wood_to_build_planks_factory", "060_planks_factory_completed",
                           "070_place_wood_to_planks_factory", "080_collect_processed_wood",
                           "100_place_processed_wood_to_build_stairs_factory", "110_stair_factory_completed"})
    EXPECT_EQ(Reported(step), 1) << step;
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST_F(FirstLevelTutorial, SteeringBeforeTheDragHintIsDueSkipsIt) {
  StartProgram();
  w.StepSeconds(1, kDt);
  auto drag = std::make_shared<ScriptedInput>();
  Vec2 centre(Screen::width() / 2.0f, Screen::height() / 3.0f);
  drag->Drag(0, 1, centre, centre + Vec2(-150, 0), 0.5);
  Input::Get().Play(drag);
  ASSERT_FALSE(StepUntil([] { return Shown("DragTutorialBlock"); }, 8));
  EXPECT_TRUE(Opening()->SkipDragTutorial());
  EXPECT_TRUE(Shown("QuestCard"));
}

TEST_F(FirstLevelTutorial, RemoteOffLeavesTheQuestsToThemselves) {
  StartProgram(nlohmann::json{{"useFirstTutorial", 0}});
  EXPECT_FALSE(Opening()->Running());
  w.StepSeconds(0.1, kDt);
  EXPECT_TRUE(Shown("QuestCard")) << "the card is there from the start";
  AutoplayBot& bot = AutoplayBot::Start({1, false});
  // The first quest completes and the next one follows at once, with no camera and no block.
  auto firstDone = [] { return Quests()->ActiveQuest() && Quests()->ActiveQuest()->IsCompleted(); };
  ASSERT_TRUE(StepUntil(firstDone, 120, [] { EXPECT_FALSE(Shown("DragTutorialBlock")); }));
  int first = Quests()->GetActiveQuestIndex();
  ASSERT_TRUE(StepUntil([&] { return Quests()->GetActiveQuestIndex() > first; }, 3,
                        [] {
                          EXPECT_FALSE(Shown("MainBuildingCamera"));
                          EXPECT_FALSE(Shown("TutorialArrowBlock"));
                        }));
  bot.Stop();
}

}  // namespace
}  // namespace by::test
