// The local advertisement network: loading and fill, failures, the full-screen advertisement with its
// countdown and close button, game time standing still under it, and one trace line per show.
#include "ads/house_ads_service.h"

#include <gtest/gtest.h>

#include "ads/house_ad_view.h"
#include "harness/test_world.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/ui/button.h"

namespace by {
namespace {

// Runs the local advertisement network on stepped time and checks what it shows, answers and
// traces. The trace listener is a free function, so the show events gather in this file-level
// list, which SetUp empties and TearDown stops feeding. Network builds a service that loads in 2
// seconds and shows for 5; a test steps past the load, asks for a show, drives the open view
// through current() and reads the result its callback left.
std::vector<nlohmann::json> g_shown;
void Collect(const std::string& line) {
  auto e = nlohmann::json::parse(line);
  if (e["event"] == "ad_shown") g_shown.push_back(e);
}

class HouseAds : public ::testing::Test {
 protected:
  void SetUp() override {
    g_shown.clear();
    Trace::SetListener(&Collect);
  }
  void TearDown() override { Trace::SetListener(nullptr); }
  // Fill and fail are given as 0 or 1 so that each test forces one outcome: (0, 0) never fills,
  // (1, 1) loads but fails when shown, (1, 0) shows normally.
  HouseAdsService Network(double fill, double fail, bool autoClose = false) {
    AdNetworkSettings s;
    s.fill = fill;
    s.fail = fail;
    s.load = 2;
    s.length = 5;
    return HouseAdsService(s, autoClose, 7);
  }
  // The result the advertisement closed with, "" while it is open.
  std::string ShowInterstitial(HouseAdsService& ads) {
    // The callback may run long after this function has returned, so it shares ownership of the
    // string. The returned copy is only the state right after the request; later checks read
    // results.back().
    auto result = std::make_shared<std::string>();
    ads.ShowInterstitial("ad_interstitial_mining", [result](AdResult r) { *result = Name(r); });
    results.push_back(result);
    return *result;
  }
  static std::string Name(AdResult r) {
    return r == AdResult::Shown ? "shown" : r == AdResult::Skipped ? "skipped" : "failed";
  }
  void Seconds(double s) { w.StepSeconds(s); }
  // Reads through current(), which is null when nothing is open, so call it only while an
  // advertisement shows.
  bool CloseShown(HouseAdsService& ads) { return ads.current()->closeButton->activeSelf(); }

  test::TestWorld w;
  std::vector<std::shared_ptr<std::string>> results;
};

TEST_F(HouseAds, AnAdvertisementIsReadyOnceItHasLoadedAndFilled) {
  auto full = Network(1, 0);
  auto empty = Network(0, 0);
  EXPECT_FALSE(full.IsInterstitialReady("p"));
  EXPECT_FALSE(full.IsRewardedReady("p"));
  Seconds(2.1);
  EXPECT_TRUE(full.IsInterstitialReady("p"));
  EXPECT_TRUE(full.IsRewardedReady("p"));
  Seconds(30);
  EXPECT_FALSE(empty.IsInterstitialReady("p")) << "no fill, ever";
  ShowInterstitial(empty);
  EXPECT_EQ(*results.back(), "failed") << "asked while not ready";
}

TEST_F(HouseAds, AShowThatFailsAnswersAtOnceAndLeavesGameTimeRunning) {
  auto ads = Network(1, 1);
  Seconds(2.1);
  ASSERT_TRUE(ads.IsInterstitialReady("p"));
  ShowInterstitial(ads);
  EXPECT_EQ(*results.back(), "failed");
  // A failed show opens no view and leaves the time scale at 1, yet it uses up the loaded
  // advertisement, so the next one has to load first.
  EXPECT_EQ(ads.current(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(ads.IsInterstitialReady("p")) << "the next one loads";
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0]["kind"], "interstitial");
  EXPECT_EQ(g_shown[0]["placement"], "ad_interstitial_mining");
  EXPECT_EQ(g_shown[0]["result"], "failed");
}

TEST_F(HouseAds, AnInterstitialCanBeClosedOnlyAfterItsCountdownAndStopsGameTimeMeanwhile) {
  auto ads = Network(1, 0);
  Seconds(2.1);
  ShowInterstitial(ads);
  ASSERT_NE(ads.current(), nullptr);
  // Taken once the advertisement is open; after the 15.1 seconds stepped below, game time must
  // still be exactly this.
  double gameTime = Time::time();
  EXPECT_EQ(ads.current()->countdownText->text, "5");
  EXPECT_FALSE(CloseShown(ads));
  Seconds(3);
  // Five seconds less the three just stepped; the countdown runs although game time is stopped.
  EXPECT_EQ(ads.current()->countdownText->text, "2");
  ads.current()->OnPressClose();
  EXPECT_EQ(*results.back(), "") << "no closing before the end";
  // 3 + 2.1 is 5.1 seconds, just past the length of 5.
  Seconds(2.1);
  EXPECT_TRUE(CloseShown(ads));
  Seconds(10);
  EXPECT_EQ(*results.back(), "") << "in a window it waits for the player";
  EXPECT_DOUBLE_EQ(Time::time(), gameTime);
  // Goes through the button's own click event, so its connection to the view is checked too.
  ads.current()->closeButton->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(*results.back(), "shown");
  EXPECT_EQ(Time::timeScale(), 1);
  // The lookup by name waits one frame for the closed view's object to go.
  w.Step();
  EXPECT_EQ(w.Find("HouseAd"), nullptr);
  // The trace has its own words: what the callback gets as Shown is written as watched, and
  // Skipped as closed.
  EXPECT_EQ(g_shown.back()["result"], "watched");
}

TEST_F(HouseAds, ARewardedAdvertisementRewardsOnlyWhenWatchedToTheEnd) {
  struct Case {
    double watchFor;
    const char* result;
    bool rewarded;
  };
  // Against a length of 5 seconds, leaving after 1 is a skip without reward, and 5.1 counts as
  // watched.
  for (Case c : {Case{1, "skipped", false}, Case{5.1, "shown", true}}) {
    auto ads = Network(1, 0);
    Seconds(2.1);
    // Both locals are captured by reference, which holds because the advertisement is closed
    // before the pass ends.
    bool reward = false;
    std::string result;
    ads.ShowRewarded("ad_rewarded_pig", [&] { reward = true; }, [&](AdResult r) { result = Name(r); });
    EXPECT_TRUE(CloseShown(ads)) << "a rewarded one may be left at once";
    Seconds(c.watchFor);
    ads.current()->OnPressClose();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(reward, c.rewarded);
    EXPECT_EQ(g_shown.back()["result"], c.rewarded ? "watched" : "closed");
    EXPECT_EQ(g_shown.back()["kind"], "rewarded");
  }
}

TEST_F(HouseAds, HeadlessItClosesItselfAtItsEndAndOutlivesASceneChange) {
  auto ads = Network(1, 0, true);
  Seconds(2.1);
  ShowInterstitial(ads);
  w.LoadSceneText(R"({"objects": []})", "Other");
  Seconds(4.5);
  // 4.5 of the 5 seconds have passed, so it is still open despite the new scene; the next 0.6
  // bring it to 5.1 and it closes with no press.
  ASSERT_NE(ads.current(), nullptr);
  EXPECT_EQ(*results.back(), "");
  Seconds(0.6);
  EXPECT_EQ(*results.back(), "shown");
  EXPECT_EQ(ads.current(), nullptr);
}

}  // namespace
}  // namespace by
