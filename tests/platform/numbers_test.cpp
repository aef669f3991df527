// The engine's rules on numbers that the game's code was written against: rounding, the float constants,
// random ranges, the frame's time step and the text placeholders.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/format.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace by {
namespace {

// An exact half goes to the even neighbour, so 1.5 and 2.5 both give 2. The inputs 2.4999 and
// 2.5001 show that everything else goes to the nearest integer.
TEST(Numbers, RoundingTakesHalvesToEven) {
  struct Case {
    float in;
    int out;
  };
  for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{-1.5f, -2},
                 Case{-2.5f, -2}, Case{2.4999f, 2}, Case{2.5001f, 3}, Case{-7.6f, -8}})
    EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(CeilToInt(-0.5f), 0);
}

TEST(Numbers, LowestIsTheMostNegativeFiniteFloatAndEpsilonTheSmallestPositive) {
  EXPECT_TRUE(std::isfinite(kLowestFloat));
  // One representable step further down is already infinity, so no finite float lies below it.
  EXPECT_TRUE(std::isinf(std::nextafter(kLowestFloat, -INFINITY)));
  EXPECT_GT(kFloatEpsilon, 0.0f);
  // The next float towards zero is zero itself, so nothing positive is smaller.
  EXPECT_EQ(std::nextafter(kFloatEpsilon, 0.0f), 0.0f);
}

TEST(Numbers, RandomIntegerRangesLeaveOutTheTopAndFloatRangesStayWithinBothEnds) {
  Random::Seed(7);
  int low = 10, high = 0;
  float fLow = 10, fHigh = -10;
  // A draw falls below -0.999 with a chance of about 1 in 2000, so 20000 draws give some ten at
  // each end.
  for (int i = 0; i < 20000; ++i) {
    int n = Random::Range(0, 4);
    low = std::min(low, n);
    high = std::max(high, n);
    float f = Random::Range(-1.0f, 1.0f);
    fLow = std::min(fLow, f);
    fHigh = std::max(fHigh, f);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 3);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_GE(fLow, -1.0f);
  EXPECT_LE(fHigh, 1.0f);
  EXPECT_LT(fLow, -0.999f);
  EXPECT_GT(fHigh, 0.999f);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
  Random::Seed(7);
  int first = Random::Range(0, 1000000);
  Random::Seed(7);
  EXPECT_EQ(Random::Range(0, 1000000), first);  // a seed gives the same run again
}

TEST(Numbers, AFrameStepsAtMostAThirdOfASecondOnBothClocks) {
  Time::Reset();
  Time::Advance(2.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaxDelta);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaxDelta);
  // A negative scale is held at 0, which stops the scaled clock while the unscaled one runs on.
  Time::setTimeScale(-1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Time::Advance(0.1);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::frameCount(), 2);
  // The clock is shared by the whole process, so it is put back for the tests that follow.
  Time::setTimeScale(1);
  Time::Reset();
}

TEST(Numbers, TextPlaceholdersFollowTheDotNetForms) {
  EXPECT_EQ(Fmt("Level {0}", 12), "Level 12");
  EXPECT_EQ(Fmt("{0:000}", 7), "007");
  EXPECT_EQ(Fmt("{0:00}:{1:00}", 3, 9), "03:09");
  // 2.25 is exact in binary and thus a true half, which goes to the even digit: 2.2, not 2.3.
  EXPECT_EQ(Fmt("{0:0.0}", 2.25), "2.2");
  EXPECT_EQ(Fmt("{{{0}}}", "x"), "{x}");
}

}  // namespace
}  // namespace by
