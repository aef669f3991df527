// The notice panels before an interstitial count down on game time and call for the advertisement once.
#include <gtest/gtest.h>

#include "ads/ads_fade_panel_big.h"
#include "ads/ads_fade_panel_small.h"
#include "harness/test_world.h"

namespace by {
namespace {

// Gives each test a fresh world with one small and one big panel, wired by name to their child
// objects. The callbacks passed to Show raise asked, so its value is the number of advertisement
// calls.
class NoticePanels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The panel puts the seconds left in place of {0}, which gives the "Ad in 3" expected below.
    w.AddFile("texts/en.json", R"({"AD_IN_CURRENT": "Ad in {0}"})");
    w.LoadSceneText(R"({"objects": [
        {"name": "Small", "components": [{"type": "AdsFadePanelSmall", "text": "SmallText"}],
         "children": [{"name": "SmallText", "components": [{"type": "Text"}]}]},
        {"name": "Big", "components": [
           {"type": "AdsFadePanelBig", "timeImage": "Clock", "timerBlock": "Timer"}],
         "children": [{"name": "Timer", "children": [{"name": "Clock", "components": [{"type": "Image"}]}]}]}]})");
    small = w.Find("Small")->GetComponent<AdsFadePanelSmall>();
    big = w.Find("Big")->GetComponent<AdsFadePanelBig>();
  }
  test::TestWorld w;
  AdsFadePanelSmall* small = nullptr;
  AdsFadePanelBig* big = nullptr;
  int asked = 0;
};

TEST_F(NoticePanels, TheSmallOneCountsTheWholeSecondsLeftThenAsksOnce) {
  small->Show([this] { ++asked; }, AdsFadeRemoteInfo{}, 3);
  EXPECT_TRUE(small->gameObject().activeSelf());
  EXPECT_EQ(small->text->text, "Ad in 3");
  // 3 - 1.2 leaves 1.8 s, shown as 2: a started second counts as whole. After one more, 0.8 s
  // shows as 1.
  w.StepSeconds(1.2);
  EXPECT_EQ(small->text->text, "Ad in 2");
  w.StepSeconds(1);
  EXPECT_EQ(small->text->text, "Ad in 1");
  // 2.2 of 3 s have passed, so nothing is asked yet; the next step reaches 3.2.
  EXPECT_EQ(asked, 0);
  w.StepSeconds(1);
  EXPECT_EQ(asked, 1);
  // Runs on past the end to show that a finished countdown does not ask again.
  w.StepSeconds(2);
  EXPECT_EQ(asked, 1);
}

TEST_F(NoticePanels, TheBigOnesClockRunsDownOnlyWithTheTimerShown) {
  AdsFadeRemoteInfo info;
  big->Show([this] { ++asked; }, info, 4);
  EXPECT_TRUE(big->timerBlock->activeSelf());
  EXPECT_FLOAT_EQ(big->timeImage->fillAmount, 1);
  w.StepSeconds(2);
  // 2 of 4 s leave half the clock; the tolerance of 0.02 equals 0.08 s of stepping.
  EXPECT_NEAR(big->timeImage->fillAmount, 0.5, 0.02);
  // Brings the total to 4.1 s, just past the end.
  w.StepSeconds(2.1);
  EXPECT_EQ(asked, 1);

  // Without the timer, even 10 s on a 4 s notice add no call, so asked stays at 1 from the first
  // showing.
  info.showTimer = false;
  big->Show([this] { ++asked; }, info, 4);
  EXPECT_FALSE(big->timerBlock->activeSelf());
  w.StepSeconds(10);
  EXPECT_EQ(asked, 1) << "waits for its button";
  big->ShowAds();
  // The second press must change nothing: asked goes from 1 to 2, not 3.
  big->ShowAds();
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace by
