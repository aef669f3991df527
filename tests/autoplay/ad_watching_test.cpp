// The bot under an advertisement it has to close itself (a window, where nobody else taps): it keeps
// still while the advertisement runs and closes it through its close button once it has run to its end.
#include "autoplay/ad_watching.h"

#include <gtest/gtest.h>

#include "ads/house_ads_service.h"
#include "harness/test_world.h"

namespace by {
namespace {

TEST(AdWatching, WaitsForTheEndThenTapsTheCloseButton) {
  test::TestWorld w;
  AdNetworkSettings settings;
  settings.fill = 1;
  settings.fail = 0;
  settings.load = 0;
  settings.length = 5;
  HouseAdsService ads(settings, false, 1);
  AdWatching bot;
  EXPECT_FALSE(bot.Frame()) << "nothing on screen";
  std::string result;
  bool reward = false;
  ads.ShowRewarded("ad_rewarded_backpack", [&] { reward = true; },
                   [&](AdResult r) { result = r == AdResult::Shown ? "shown" : "not"; });
  double closedAfter = -1;
  for (int frame = 0; frame < 60 * 10 && closedAfter < 0; ++frame) {
    EXPECT_TRUE(bot.Frame() || !result.empty());
    w.Step();
    if (!result.empty()) closedAfter = frame / 60.0;
  }
  EXPECT_EQ(result, "shown");
  EXPECT_TRUE(reward) << "it waited for the reward before closing";
  EXPECT_GE(closedAfter, 5.0);
  EXPECT_LT(closedAfter, 5.5);
  EXPECT_FALSE(bot.Frame());
}

}  // namespace
}  // namespace by
