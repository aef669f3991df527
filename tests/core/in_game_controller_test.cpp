#include <gtest/gtest.h>

#include "core/finishing_controller.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/start_intro_controller.h"
#include "flow_fixture.h"
#include "harness/reported_events.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

// Shared by all followers, because scene loading creates them and a test has no chance to hand
// them a list of its own. SetUp empties it.
std::vector<std::string> g_heard;

// Follows the level state the way every scene behaviour does.
struct StateFollower : Behaviour {
  std::string label;
  bool throwOnInGame = false;
  Subscription subscription;
  template <class D> static void Describe(D& d) {
    d("label", &StateFollower::label);
    d("throwOnInGame", &StateFollower::throwOnInGame);
  }
  void Awake() override {
    subscription = InGameControllerBase::Follow(*this, [this](GameState s) {
      g_heard.push_back(label + ":" + GameStateName(s));
      // Thrown after the state is recorded, so the failing follower's own entry is still in the
      // list.
      if (throwOnInGame && s == GameState::InGame) throw std::runtime_error("listener failed");
    }, true);
  }
};
BY_COMPONENT(StateFollower);

// The test sets `fill` to play the building's progress, where 1 is full; `setAsMain` counts how
// often the controller claims it.
struct FakeMainConstruction : Behaviour, IMainConstruction {
  float fill = 0;
  int setAsMain = 0;
  float FillRate() const override { return fill; }
  void SetAsMainConstruction(const std::shared_ptr<Asset>&) override { ++setAsMain; }
};
BY_COMPONENT(FakeMainConstruction);

struct FakeQuests : Behaviour, IQuestsProgress {
  bool done = false;
  bool AllQuestsDone() const override { return done; }
};
BY_COMPONENT(FakeQuests);

class InGame : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    g_heard.clear();
    SetSequence({{"A1"}}, {"E1"});
    StartGame();
  }
  void Load(const std::string& objects) { w.LoadSceneText(R"({"objects": [)" + objects + "]}", "A1"); }
  InGameController& C() { return *World::Get().FindObjectOfType<InGameController>(); }
  // The scene must hold such a component, as the search result is dereferenced unchecked.
  template <class T> T& Get() { return *World::Get().FindObjectOfType<T>(); }
  test::ReportedEvents reported;

  // The follower is listed before the controller, so the tests also cover a behaviour that starts
  // following before the controller's own entry in the scene. The camera begins at priority 5,
  // which makes its rise on finishing visible.
  static constexpr const char* kLevel = R"(
    {"name": "Early", "components": [{"type": "StateFollower", "label": "early"}]},
    {"name": "Controller", "components": [{"type": "InGameController", "mainConstruction": "Main"}]},
    {"name": "Main", "components": [{"type": "FakeMainConstruction"}]},
    {"name": "Quests", "components": [{"type": "FakeQuests"}]},
    {"name": "FinishCamera", "components": [{"type": "VirtualCamera", "priority": 5}]},
    {"name": "Finishing", "components": [{"type": "FinishingController", "finishCamera": "FinishCamera"}]})";
};

TEST_F(InGame, WithoutAnIntroTheGameStartsInTheControllersFirstFrame) {
  Load(kLevel);
  EXPECT_EQ(C().GameState(), GameState::PrepareGame);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"early:PrepareGame"}));
  EXPECT_EQ(Get<FakeMainConstruction>().setAsMain, 1);
  w.Step();
  EXPECT_EQ(C().GameState(), GameState::InGame);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"early:PrepareGame", "early:InGame"}));
  // Two states were heard but one was traced: the initial PrepareGame writes no game_state event.
  ASSERT_EQ(Events("game_state").size(), 1u);
  EXPECT_EQ(Events("game_state")[0]["state"], "InGame");
}

TEST_F(InGame, AFullMainBuildingFinishesTheLevelOnce) {
  Load(kLevel);
  w.Step(3);
  EXPECT_EQ(C().GameState(), GameState::InGame);
  Get<FakeMainConstruction>().fill = 1;
  w.Step();
  EXPECT_EQ(C().GameState(), GameState::Finished);
  EXPECT_EQ(Get<VirtualCamera>().priority, 100);
  // A marker value: had the second FinishLevel run the finish sequence again, the priority would
  // be back at 100.
  Get<VirtualCamera>().priority = 7;
  C().FinishLevel();
  w.Step(3);
  EXPECT_EQ(Get<VirtualCamera>().priority, 7);
  EXPECT_EQ(std::count(g_heard.begin(), g_heard.end(), "early:Finished"), 1);
  // One event for InGame and one for Finished; the repeated call adds none.
  EXPECT_EQ(Events("game_state").size(), 2u);
}

TEST_F(InGame, WithFinishWithAllQuestsOpenQuestsKeepTheLevelGoing) {
  // Set before the scene loads, so the setting is in place when the controller comes to life.
  SetRemote({{"finishWithAllQuests", 1}});
  Load(kLevel);
  w.Step();
  Get<FakeMainConstruction>().fill = 1;
  // The building stays full for five frames with quests open, so the finish is held back, not just
  // late by a frame.
  w.Step(5);
  EXPECT_EQ(C().GameState(), GameState::InGame);
  Get<FakeQuests>().done = true;
  w.Step();
  EXPECT_EQ(C().GameState(), GameState::Finished);
}

TEST_F(InGame, AThrowingListenerIsLoggedTheStateStandsAndLaterListenersMissThatChange) {
  Load(R"({"name": "A", "components": [{"type": "StateFollower", "label": "a", "throwOnInGame": true}]},
          {"name": "B", "components": [{"type": "StateFollower", "label": "b"}]},
          {"name": "Controller", "components": [{"type": "InGameController"}]})");
  w.Step();
  EXPECT_EQ(C().GameState(), GameState::InGame);
  EXPECT_EQ(Log::CountErrors("SafeInfoke Exception: listener failed"), 1);
  // A is told first and throws, so B never hears InGame, though the controller does reach it.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a:PrepareGame", "b:PrepareGame", "a:InGame"}));
  C().FinishLevel();
  // B missed one change but kept its subscription, so it hears the next.
  EXPECT_EQ(g_heard.back(), "b:Finished");
}

TEST_F(InGame, AFollowerDestroyedBeforeAChangeIsNotCalled) {
  Load(R"({"name": "A", "components": [{"type": "StateFollower", "label": "a"}]},
          {"name": "Controller", "components": [{"type": "InGameController"}]})");
  // Destroyed after hearing PrepareGame and before the step that brings InGame, so only the first
  // entry may remain.
  Destroy(World::Get().Find("A"));
  w.Step();
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a:PrepareGame"}));
}

TEST_F(InGame, TheBaseControllerHasNoFinishOfItsOwn) {
  // A local type without scene registration; it is added directly by type, so no scene can name
  // it.
  struct Bare : InGameControllerBase {};
  GameObject* go = World::Get().CreateObject("Bare");
  auto* bare = go->AddComponent<Bare>();
  bare->FinishLevel();
  EXPECT_EQ(Log::CountErrors("Miss FinishLevel"), 1);
  EXPECT_EQ(bare->GameState(), GameState::PrepareGame);
}

TEST_F(InGame, TheApplicationLoadedReportGoesOncePerProcess) {
  // Two scene loads within one process must together yield a single report.
  Load(kLevel);
  Load(kLevel);
  EXPECT_EQ(reported.Params("application_loaded").size(), 1u);
}

// ---- the intro ----

class Intro : public InGame {
 protected:
  static constexpr const char* kIntroLevel = R"(
    {"name": "Timeline", "components": [{"type": "PlayableDirector", "duration": 2}]},
    {"name": "Intro", "components": [{"type": "StartIntroController", "introTimeline": "Timeline"}]},
    {"name": "Controller", "components": [{"type": "InGameController"}]})";
  PlayableDirector& Timeline() { return Get<PlayableDirector>(); }
};

TEST_F(Intro, AnIntroCutShortPlaysAgainNextTime) {
  Load(kIntroLevel);
  w.Step();
  EXPECT_TRUE(Timeline().playing());
  EXPECT_EQ(C().GameState(), GameState::PrepareGame);
  w.StepSeconds(1.7);  // 85 % of the intro
  // Stopping ends the wait for the intro, so the level starts even though too little was seen for
  // it to count.
  Timeline().Stop();
  w.Step(2);
  EXPECT_EQ(C().GameState(), GameState::InGame);
  // With no key written, the second load below plays the timeline again.
  EXPECT_FALSE(PlayerPrefs::HasKey("PP_Intr"));
  Load(kIntroLevel);
  w.Step();
  EXPECT_TRUE(Timeline().playing());
}

TEST_F(Intro, AnIntroSeenPastNinetyPerCentIsNotPlayedAgain) {
  Load(kIntroLevel);
  w.StepSeconds(1.9);  // 95 %
  Timeline().Stop();
  w.Step(2);
  EXPECT_EQ(C().GameState(), GameState::InGame);
  // Read from the file, so this also shows that the mark was saved and would survive a restart.
  EXPECT_EQ(StoredInt("PP_Intr"), 1);
  Load(kIntroLevel);
  w.Step();
  EXPECT_FALSE(Timeline().playing());
  // With the intro skipped, the level starts in its first frame, as in a scene without one.
  EXPECT_EQ(C().GameState(), GameState::InGame);
}

TEST_F(Intro, AnIntroPlayedToItsEndStartsTheGame) {
  Load(kIntroLevel);
  // 0.2 s more than the two-second timeline, so it ends by itself without a Stop.
  w.StepSeconds(2.2);
  EXPECT_EQ(C().GameState(), GameState::InGame);
  EXPECT_EQ(StoredInt("PP_Intr"), 1);
}

}  // namespace
}  // namespace by
