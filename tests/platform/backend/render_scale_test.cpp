/*
 * Feeds made-up frame times to RenderScale and checks the pixel ratio it settles on. Frames are
 * judged in windows of kWindow: long ones lower the ratio by steps down to 1, and a long enough
 * run on time raises it again. The device ratio has to be set first, since it gives the sharpest
 * ratio to start from and return to. No real clock is involved, so the results depend only on the
 * numbers passed in.
 */
#include "platform/backend/frame/render_scale.h"

#include <gtest/gtest.h>

namespace by {
namespace {

// Seconds per frame at 60 and at 30 frames a second.
constexpr double kOnTime = 1.0 / 60, kLong = 1.0 / 30;

void Feed(RenderScale& s, double seconds, int frames) {
  for (int i = 0; i < frames; ++i) s.AddFrame(seconds);
}

TEST(RenderScaleTest, StartsAtTheScreensRatioCappedAtTwo) {
  struct Case {
    float device, pixelRatio;
  } cases[] = {{1, 1}, {1.5f, 1.5f}, {2, 2}, {3, 2}, {4, 2}, {0.75f, 0.75f}};
  // sceneScale is the drawn ratio over the device's own: a device ratio of 3 is capped at 2, which
  // gives 2 / 3.
  for (auto c : cases) {
    RenderScale s;
    s.SetDevicePixelRatio(c.device);
    EXPECT_FLOAT_EQ(s.pixelRatio(), c.pixelRatio) << c.device;
    EXPECT_FLOAT_EQ(s.sceneScale(), c.pixelRatio / c.device) << c.device;
  }
}

TEST(RenderScaleTest, LongFramesStepDownToOneCssPixelAndNoFurther) {
  RenderScale s;
  s.SetDevicePixelRatio(3);
  float last = s.pixelRatio();
  for (int window = 0; window < 20; ++window) {
    Feed(s, kLong, RenderScale::kWindow);
    EXPECT_LE(s.pixelRatio(), last);
    last = s.pixelRatio();
  }
  EXPECT_FLOAT_EQ(s.pixelRatio(), 1);
  // A screen of one pixel per CSS pixel is never drawn blurrier.
  RenderScale desktop;
  desktop.SetDevicePixelRatio(1);
  Feed(desktop, kLong, RenderScale::kWindow * 10);
  EXPECT_FLOAT_EQ(desktop.pixelRatio(), 1);
}

TEST(RenderScaleTest, AWindowIsJudgedByItsMedianNotByOneHitch) {
  RenderScale s;
  s.SetDevicePixelRatio(2);
  // One frame in five takes half a second. That pulls the mean above 0.1 s, but the median stays
  // at 1/60, so the window counts as on time.
  for (int i = 0; i < RenderScale::kWindow; ++i) EXPECT_FALSE(s.AddFrame(i % 5 == 0 ? 0.5 : kOnTime));
  EXPECT_FLOAT_EQ(s.pixelRatio(), 2);
  // AddFrame returns true just on the frame that completes the window and changes the ratio; the
  // frames before it return false.
  for (int i = 0; i < RenderScale::kWindow - 1; ++i) EXPECT_FALSE(s.AddFrame(kLong));
  EXPECT_TRUE(s.AddFrame(kLong));
  EXPECT_FLOAT_EQ(s.pixelRatio(), 2 * RenderScale::kStep);
}

TEST(RenderScaleTest, StepsBackUpAfterFramesOnTimeAndWaitsLongerAfterAFailedTry) {
  RenderScale s;
  s.SetDevicePixelRatio(2);
  Feed(s, kLong, RenderScale::kWindow);
  const float lower = s.pixelRatio();
  ASSERT_LT(lower, 2);
  // Just under the first wait of frames on time: still lower; then one more window steps up.
  const int windowsToWait = static_cast<int>(RenderScale::kFirstTryAfter / (kOnTime * RenderScale::kWindow));
  Feed(s, kOnTime, RenderScale::kWindow * (windowsToWait - 1));
  EXPECT_FLOAT_EQ(s.pixelRatio(), lower);
  Feed(s, kOnTime, RenderScale::kWindow * 2);
  EXPECT_FLOAT_EQ(s.pixelRatio(), 2);
  // The sharper picture runs long again: down, and the next try waits twice as long.
  Feed(s, kLong, RenderScale::kWindow);
  EXPECT_FLOAT_EQ(s.pixelRatio(), lower);
  // This was enough for the first try, but not after a failed one; about the same stretch again is
  // needed.
  Feed(s, kOnTime, RenderScale::kWindow * (windowsToWait + 1));
  EXPECT_FLOAT_EQ(s.pixelRatio(), lower);
  Feed(s, kOnTime, RenderScale::kWindow * (windowsToWait + 1));
  EXPECT_FLOAT_EQ(s.pixelRatio(), 2);
}

TEST(RenderScaleTest, ANewScreenRatioStartsSharpAgain) {
  RenderScale s;
  s.SetDevicePixelRatio(3);
  Feed(s, kLong, RenderScale::kWindow * 3);
  ASSERT_LT(s.pixelRatio(), 2);
  s.SetDevicePixelRatio(2);
  EXPECT_FLOAT_EQ(s.pixelRatio(), 2);
}

}  // namespace
}  // namespace by
