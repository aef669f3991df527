// The interstitial service: its time gate in game time, its four points of play, and the seconds it
// reports as lost.
#include "ads/interstitials_controller.h"

#include "ads_kit.h"
#include "core/game.h"
#include "core/level_interstitials.h"
#include "mining/mining_interstitials.h"
#include "platform/core/time.h"
#include "production/building_interstitials.h"
#include "ui/fade_ui.h"

namespace by {
namespace {

// Checks when an interstitial may be shown, which placement each point of play asks for, and how
// many seconds are reported as lost. The fixture starts the game with these four switches on and
// leaves the other settings built in: 90 seconds to the first gate, 60 between shows. Requests go
// through the controller or the interfaces its callers use, the scripted network records them, and
// Close sends the result back, on which the controller moves its gate and announces the seconds.
// Start may be called again for other settings; such a test has to subscribe anew.
const nlohmann::json kAllOn = {{"showOnMine", true},
                               {"showOnPutResources", true},
                               {"showOnLevelCompleted", true},
                               {"showOnPutResourcesOnMain", true}};

class Interstitials : public test::AdsTest {
 protected:
  void SetUp() override {
    Start({}, kAllOn);
    lost = I().OnInterstitialTimePassed().Subscribe([this](int s) { reported.push_back(s); });
  }
  // Fetched on each call rather than kept, because Start resets the game and its services.
  InterstitialsController& I() { return Game::InterstitialsController(); }
  // Asks for a level-change interstitial (no notice first) and says whether the SDK was asked to show it.
  bool AskLevelChange() {
    // Comparing sizes lets one test ask repeatedly without clearing the list.
    size_t before = ads->shown.size();
    I().ShowInterstitial(InterstitialType::LevelCompleted);
    return ads->shown.size() > before;
  }

  // Held as a member so that the subscription lasts for the whole test.
  Subscription lost;
  std::vector<int> reported;
};

TEST_F(Interstitials, NoneWithinTheGateOneAfterIt) {
  EXPECT_FALSE(AskLevelChange()) << "first gate, at start-up";
  Seconds(89);
  EXPECT_FALSE(AskLevelChange()) << "89 s";
  EXPECT_FALSE(I().AbleShowMineAds());
  // 89 + 1.5 is 90.5 seconds, just over the first gate of 90.
  Seconds(1.5);
  EXPECT_TRUE(I().AbleShowMineAds());
  EXPECT_TRUE(AskLevelChange()) << "past 90 s";
  EXPECT_FALSE(AskLevelChange()) << "one at a time";
  Seconds(5);
  ads->Close(AdResult::Shown);
  // The 60 seconds run from the close, not from the show: 64 have passed since it opened, but only
  // 59 since it closed. The 1.5 below make 60.5.
  Seconds(59);
  EXPECT_FALSE(AskLevelChange()) << "59 s after the previous one closed";
  Seconds(1.5);
  EXPECT_TRUE(AskLevelChange()) << "60 s after";
}

TEST_F(Interstitials, TheGateRunsOnGameTimeSoAPausedGameOpensNoGate) {
  Time::setTimeScale(0);
  Seconds(200);
  EXPECT_FALSE(AskLevelChange());
  Time::setTimeScale(1);
  // The 200 seconds stepped at scale 0 added nothing, so the full 90 must still pass.
  Seconds(91);
  EXPECT_TRUE(AskLevelChange());
}

TEST_F(Interstitials, ASwitchedOffOrUnavailableAdvertisementShowsNothingAndKeepsTheGate) {
  // The first gate is the built-in settings': the remote ones come later.
  Start({{"interstitialsInfo", {{"firstInterstitialAppear", 500}, {"showOnLevelCompleted", true}}}},
        {{"firstInterstitialAppear", 0}});
  // The asset's 0 leaves the gate open from the start, so the refusals below come from the switch
  // and from readiness, not from time.
  double gate = I().nextAllowShowInterstitialTime();
  // Neither document turns on showOnMine, so this is the switched-off case.
  I().ShowInterstitial(InterstitialType::Mining);
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(I().nextAllowShowInterstitialTime(), gate);
  ads->ready = false;
  EXPECT_FALSE(AskLevelChange());
  EXPECT_EQ(I().nextAllowShowInterstitialTime(), gate);
  ads->ready = true;
  // Works only because neither refusal above moved the gate.
  EXPECT_TRUE(AskLevelChange());
}

TEST_F(Interstitials, AFailedShowMakesUpNothingAndLeavesTheGateOpen) {
  Seconds(91);
  ASSERT_TRUE(AskLevelChange());
  Seconds(3);
  ads->Close(AdResult::Failed);
  EXPECT_TRUE(reported.empty());
  // Asked right after the failure with no time stepped: a failed show starts no 60-second wait,
  // and its 3 open seconds were not announced.
  EXPECT_TRUE(AskLevelChange());
}

TEST_F(Interstitials, ReportsTheWholeSecondsItWasOpenAtMostAHundred) {
  struct Case {
    double open;
    int seconds;
  };
  // Seconds are rounded down, then capped: 7.1 gives 7, 99.5 gives 99, and 140 gives 100.
  for (Case c : {Case{0, 0}, Case{7.1, 7}, Case{99.5, 99}, Case{140, 100}}) {
    Start({}, {{"firstInterstitialAppear", 0}, {"showOnLevelCompleted", true}});
    std::vector<int> got;
    auto sub = I().OnInterstitialTimePassed().Subscribe([&](int s) { got.push_back(s); });
    ASSERT_TRUE(AskLevelChange());
    // Game time stands still while an advertisement shows; the lost seconds are real ones.
    Time::setTimeScale(0);
    Seconds(c.open);
    Time::setTimeScale(1);
    ads->Close(AdResult::Shown);
    // Exactly one announcement per show, even when it is 0 seconds.
    EXPECT_EQ(got, std::vector<int>{c.seconds}) << c.open;
    ads->Close(AdResult::Shown);
  }
}

// Each point of play asks for its own placement, through the interface its callers hold; all but the
// level change show the notice first and ask once its count-down is over.
TEST_F(Interstitials, EachPointAsksForItsPlacement) {
  struct Case {
    const char* placement;
    bool notice;
    std::function<void()> ask;
  };
  std::vector<Case> cases = {
      {"ad_interstitial_mining", true, [] { IMiningInterstitials::Service()->ShowMiningInterstitial(); }},
      {"ad_interstitial_put_resources", true, [] { IBuildingInterstitials::Service()->ShowPutResourcesInterstitial(); }},
      {"ad_interstitial_resources_on_main", true,
       [] { IBuildingInterstitials::Service()->ShowPutResourcesOnMainBuildingInterstitial(); }},
      {"ad_interstitial_level_completed", false,
       [] { ILevelInterstitials::Service()->ShowLevelCompletedInterstitial(); }},
  };
  for (auto& c : cases) {
    Start({}, {{"firstInterstitialAppear", 0},
               {"showOnMine", true},
               {"showOnPutResources", true},
               {"showOnLevelCompleted", true},
               {"showOnPutResourcesOnMain", true}});
    c.ask();
    // Right after the request a point with a notice has the overlay up and nothing asked of the
    // network yet; the level change has asked already and shows no overlay.
    EXPECT_EQ(ads->shown.empty(), c.notice) << c.placement;
    EXPECT_EQ(Game::FadeUI().gameObject().activeSelf(), c.notice) << c.placement;
    Seconds(c.notice ? 3.75 : 0);  // the first notice counts down three seconds of game time
    ASSERT_EQ(ads->shown, std::vector<std::string>{c.placement});
    ads->Close(AdResult::Shown);
    // Gives the overlay time to go away after the close before it is checked.
    Seconds(1);
    EXPECT_FALSE(Game::FadeUI().gameObject().activeSelf()) << c.placement << ": the overlay is gone";
  }
}

TEST_F(Interstitials, TheSwitchesAndCountsTheBuildingsAndMiningRead) {
  Start({{"interstitialsInfo",
          {{"freeInventoryToShowOnMine", 4}, {"countResourcesOnFactory", 6}, {"showOnPutResourcesOnMain", true}}}});
  EXPECT_EQ(I().CountFreeBackpackSlotsToShow(), 4);
  EXPECT_EQ(I().CountPutResourcesToShow(), 6);
  EXPECT_TRUE(I().ShowAdsOnPutOnMainBuilding());
  // The static helper on the interface must give the same count as the controller itself.
  EXPECT_EQ(IBuildingInterstitials::CountPutResourcesOrDefault(), 6);
}

TEST_F(Interstitials, ABrokenOrAbsurdRemoteDocumentIsLoggedOnceAndTheBuiltInSettingsStay) {
  // One document of each bad kind: text that does not parse, a negative delay, a string in place
  // of a switch, and a number far out of range.
  for (nlohmann::json doc : {nlohmann::json("{\"showOnMine\": "), nlohmann::json{{"nextInterstitialAppear", -5}},
                             nlohmann::json{{"showOnMine", "yes"}}, nlohmann::json{{"firstInterstitialAppear", 1e30}}}) {
    // Emptied before each start so that the count of one below covers this document alone.
    Log::Clear();
    Start({{"interstitialsInfo", doc}}, {{"firstInterstitialAppear", 30}, {"showOnMine", true}});
    EXPECT_EQ(w.Errors().size(), 1u) << doc.dump();
    EXPECT_TRUE(I().info().showOnMine) << doc.dump();
    // The asset sets only the first delay and the mining switch, so 60 is the built-in value.
    EXPECT_EQ(I().info().nextInterstitialAppear, 60) << doc.dump();
  }
}

}  // namespace
}  // namespace by
