/*
 * Drives level changes through the loading screen and checks their timing, the order of the two
 * load events, the ad requests and the state the screen is left in. The fixture starts in scene A1
 * and subscribes to both events, noting the unscaled time and the active scene at each. Tests then
 * start a load directly or through the levels controller and step the world until the screen is
 * down. The rating prompt shares this path, as it can delay a load and cancel its ad request.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/loading_controller.h"
#include "core/player_data.h"
#include "core/rate_us_controller.h"
#include "flow_fixture.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

// Time tolerances are given in frames, because a wait can only end on a step.
constexpr double kFrame = 1.0 / 60.0;

class Loading : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    SetSequence({{"A1", "A2"}}, {"E1"});
    for (auto* l : {"A1", "A2", "E1"}) AddLevelScene(l);
    w.AddFile("Scenes/Init.json", R"({"objects": []})");
    StartGame();
    w.LoadSceneText(R"({"objects": []})", "A1");
    auto& loading = Game::LoadingController();
    loading.OnBeforeSceleLoad.Subscribe([this](const LevelInfoRef& l) {
      // Unscaled time is recorded so the measured waits stay meaningful when a test sets the time
      // scale to 0.
      beforeLoadAt = Time::unscaledTime();
      order.push_back("before " + l->name + " in " + World::Get().activeSceneName());
    });
    loading.OnSceleLoaded.Subscribe([this](const LevelInfoRef& l) {
      loadedAt = Time::unscaledTime();
      order.push_back("loaded " + l->name + " in " + World::Get().activeSceneName());
    });
  }
  LoadingController& L() { return Game::LoadingController(); }
  LevelInfoRef Level(const std::string& name) { return Resources::Load<LevelInfo>("Levels/" + name); }
  // Steps until the scene-load events came and the screen is down again (at most `seconds`).
  void RunLoad(double seconds = 5) {
    // A test that loads a second time must first set loadedAt back to -1. With the old value the
    // loop would end as soon as the screen is down, which can be before a delayed load has even
    // begun.
    for (int i = 0; i < seconds * 60 && (loadedAt < 0 || L().isShowed() || L().content->activeSelf()); ++i) {
      w.Step();
      // Only changes are kept, so the list reads as the sequence of texts the screen went through.
      if (percents.empty() || percents.back() != L().percent()) percents.push_back(L().percent());
    }
  }
  int AdsAsks() { return static_cast<int>(std::count(adsAsked.begin(), adsAsked.end(), "ad_interstitial_level_completed")); }

  double beforeLoadAt = -1, loadedAt = -1;
  std::vector<std::string> order, percents;
};

TEST_F(Loading, AFullLevelChangeBehindTheScreen) {
  double start = Time::unscaledTime();
  L().LoadScene(Level("A2"), LoadingAdsOptions{false});
  EXPECT_TRUE(L().isShowed());
  EXPECT_TRUE(L().content->activeSelf());
  EXPECT_TRUE(L().canvasGroup->blocksRaycasts);
  EXPECT_EQ(L().selfAnimator->currentState(), "Show");
  RunLoad();
  // The 0.4 s show animation, then 0.3 s of waiting.
  EXPECT_NEAR(beforeLoadAt - start, 0.7, 2 * kFrame);
  // The active scene in each entry proves that the first event comes before the switch and the
  // second after it.
  EXPECT_EQ(order, (std::vector<std::string>{"before A2 in A1", "loaded A2 in A2"}));
  EXPECT_EQ(World::Get().activeSceneName(), "A2");
  EXPECT_EQ(percents.front(), "0%");
  EXPECT_NE(std::find(percents.begin(), percents.end(), "45%"), percents.end());
  EXPECT_EQ(percents.back(), "100%");
  ASSERT_NE(L().percentText, nullptr);  // the screen's own text shows what the controller holds
  EXPECT_EQ(L().percentText->text, "100%");
  EXPECT_FALSE(L().isShowed());
  EXPECT_FALSE(L().content->activeSelf());
  // Input must get through again once the screen is down, or the hidden canvas would keep
  // swallowing touches.
  EXPECT_FALSE(L().canvasGroup->blocksRaycasts);
  EXPECT_TRUE(Sdk::bannerShown());
  EXPECT_EQ(AdsAsks(), 0);
  EXPECT_EQ(Game::LevelsController().Current()->name, "A2");
}

TEST_F(Loading, WaitsAreRealTimeAndLongerWhenTheLevelChangeMayShowAnInterstitial) {
  struct Case {
    std::optional<LoadingAdsOptions> options;
    double wait;
    int asks;
  };
  // Leaving the options out behaves like allowing an interstitial: one request and the 1.3 s wait,
  // a full second longer than the 0.3 s without one.
  for (auto& c : std::vector<Case>{{LoadingAdsOptions{false}, 0.3, 0},
                                   {LoadingAdsOptions{true}, 1.3, 1},
                                   {std::nullopt, 1.3, 1}}) {
    adsAsked.clear();
    beforeLoadAt = loadedAt = -1;
    // Game time stands still for the whole load, so a wait measured in scaled time would never
    // end.
    Time::setTimeScale(0);
    L().ShowImmediatelly();
    EXPECT_EQ(L().selfAnimator->currentState(), "ShowedIdle");
    double start = Time::unscaledTime();
    L().LoadScene(Level("A2"), c.options);
    // The screen is already up: no show animation, the load step starts at once.
    EXPECT_EQ(L().selfAnimator->currentState(), "ShowedIdle");
    // The request is made within LoadScene itself, before the wait, so it can be checked without a
    // step.
    EXPECT_EQ(AdsAsks(), c.asks);
    RunLoad();
    EXPECT_NEAR(beforeLoadAt - start, c.wait, 1.5 * kFrame);
    EXPECT_NEAR(L().percent() == "100%" ? 1 : 0, 1, 0);
    EXPECT_EQ(World::Get().activeSceneName(), "A2");
  }
}

TEST_F(Loading, TheFirstLoadOfARunAsksForNoInterstitialLaterOnesDo) {
  w.LoadSceneText(R"({"objects": []})", "Init");
  Game::LevelsController().LoadNext();
  RunLoad();
  EXPECT_EQ(World::Get().activeSceneName(), "A1");
  EXPECT_EQ(AdsAsks(), 0);
  Game::PlayerData().SetCurrentLevelIndex(1);
  // The player is now past the first level, which would bring the rating prompt and spare this
  // load its interstitial. Marking the prompt as already asked leaves only the rule for later
  // loads under test.
  PlayerPrefs::SetInt(RateUsController::kStateKey, RateUsController::kAsked);
  loadedAt = -1;
  Game::LevelsController().LoadNext();
  RunLoad();
  EXPECT_EQ(World::Get().activeSceneName(), "A2");
  EXPECT_EQ(AdsAsks(), 1);
}

TEST_F(Loading, TheRatingPromptComesOnceForAPlayerPastTheFirstLevelAndSparesThatLoadItsInterstitial) {
  Game::PlayerData().SetCurrentLevelIndex(1);
  double start = Time::unscaledTime();
  Game::LevelsController().LoadNext();
  EXPECT_TRUE(Sdk::reviewPromptShown());
  EXPECT_EQ(StoredInt(RateUsController::kStateKey), 3);
  // The screen stays down while the prompt has the player's attention; it goes up only after the
  // delay.
  EXPECT_FALSE(L().isShowed());
  RunLoad();
  // One second after the prompt, then the show and the short wait.
  EXPECT_NEAR(beforeLoadAt - start, 1.7, 2 * kFrame);
  EXPECT_EQ(AdsAsks(), 0);
  // Asked once per installation: the next load goes straight on.
  int prompts = static_cast<int>(Events("review_prompt").size());
  loadedAt = -1;
  Game::LevelsController().LoadNext();
  // Without a prompt the screen is up within the call itself.
  EXPECT_TRUE(L().isShowed());
  RunLoad();
  EXPECT_EQ(static_cast<int>(Events("review_prompt").size()), prompts);
  EXPECT_EQ(AdsAsks(), 1);
}

TEST_F(Loading, RestartReloadsTheActiveSceneWithoutEventsOrInterstitial) {
  bool banner = Sdk::bannerShown();
  L().RestartScene();
  // Counted after the call and still expected to grow by one: the reload happens in a later step,
  // not inside RestartScene.
  int loads = static_cast<int>(Events("scene_loaded").size());
  for (int i = 0; i < 120; ++i) w.Step();
  EXPECT_EQ(static_cast<int>(Events("scene_loaded").size()), loads + 1);
  EXPECT_EQ(World::Get().activeSceneName(), "A1");
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(AdsAsks(), 0);
  // Compared with the state from before, since a restart must neither show nor hide the banner.
  EXPECT_EQ(Sdk::bannerShown(), banner);
  EXPECT_FALSE(L().isShowed());
  EXPECT_EQ(L().percent(), "100%");
}

TEST_F(Loading, ASecondLoadingScreenRemovesItself) {
  w.LoadSceneText(R"({"objects": [{"name": "Extra", "components": [{"type": "LoadingController"}]}]})", "A1");
  EXPECT_EQ(Log::CountErrors("Remove UILoadingController from scene! They create automaticaly."), 1);
  // The duplicate logs its error while the scene loads, but is checked for removal only after a
  // step.
  w.Step();
  EXPECT_EQ(World::Get().FindObjectsOfType<LoadingController>(true).size(), 1u);
  EXPECT_EQ(&Game::LoadingController(), World::Get().FindObjectOfType<LoadingController>(true));
}

TEST_F(Loading, ALevelWhoseSceneIsMissingIsLoggedAndTheScreenComesDown) {
  AddLevel("Ghost");
  L().LoadScene(Level("Ghost"), LoadingAdsOptions{false});
  // RunLoad would not fit here: no loaded event ever comes, so it would run to its limit. Two
  // seconds are well past the 0.7 s at which the load is tried.
  for (int i = 0; i < 120; ++i) w.Step();
  EXPECT_EQ(World::Get().activeSceneName(), "A1");
  EXPECT_FALSE(L().isShowed());
  EXPECT_EQ(Log::CountErrors("Scene 'Ghost' couldn't be loaded because it has not been added to the assets"), 1);
  // Nothing was loaded, so nothing announces a load.
  EXPECT_EQ(order, (std::vector<std::string>{"before Ghost in A1"}));
}

}  // namespace
}  // namespace by
