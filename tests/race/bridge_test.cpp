#include "race/bridge_controller.h"

#include "race/bridge_line.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

TEST(BridgeLineGeometry, IndexOfPointsAndStepPositions) {
  BridgeLine line{{0, 0, 2}, {0, 0, 11}, 10};
  EXPECT_FLOAT_EQ(line.IndexOf({5, 3, 2}), 0);  // sideways and above do not count
  EXPECT_FLOAT_EQ(line.IndexOf({0, 0, 11}), 9);
  EXPECT_FLOAT_EQ(line.IndexOf({0, 0, 0}), -2);
  EXPECT_EQ(line.RoundedIndexOf({0, 0, 4.5f}), 2);  // halves to even
  EXPECT_EQ(line.StepPosition(3), Vec3(0, 0, 5));
  BridgeLine point{{1, 1, 1}, {1, 1, 1}, 10};
  EXPECT_FLOAT_EQ(point.IndexOf({4, 0, 9}), 0);
  BridgeLine single{{0, 0, 0}, {0, 0, 4}, 1};
  EXPECT_EQ(single.StepPosition(1), Vec3(0, 0, 4));
}

TEST_F(RaceGround, EachCarriedBlockBecomesOneStepAndTheWallHoldsTheEmptyRacer) {
  Load(Racer("Runner", "Stone", {0, 0, 0}));
  Give("Runner", "Stone", 3);
  Walk("Runner", {0, 0, 1}, 5);
  EXPECT_EQ(bridge->TotalThingsCount(), 3);
  EXPECT_EQ(bridge->GetThingsCount(Resources::Load<ThingConfig>("Things/Stone").get()), 3);
  EXPECT_TRUE(Pack("Runner")->IsEmpty());
  // Held by its wall just past its third step (z = 4), far from the end.
  EXPECT_LT(Z("Runner"), 5.2f);
  EXPECT_GT(Z("Runner"), 3.5f);
  EXPECT_FALSE(bridge->IsClosedFor(Pack("Runner")));
  // Steps lie one metre apart from the start, under the bridge.
  w.StepSeconds(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(bridge->CurrentThings()[i]->Position().z, 2 + i, 1e-3f);
    EXPECT_EQ(bridge->CurrentThings()[i]->Visual()->transform().parent(), &bridge->transform());
  }
}

TEST_F(RaceGround, AnotherColoursStepsAreOverwrittenAndTheirBlocksShrinkAway) {
  Load(Racer("Red", "Logs", {0, 0, 0}) + "," + Racer("Grey", "Stone", {-6, 0, 0}));
  Give("Red", "Logs", 5);
  Walk("Red", {0, 0, 1}, 5);
  ASSERT_EQ(StepKinds(), "LLLLL");
  ThingPtr firstLog = bridge->CurrentThings()[0];
  w.Find("Red")->transform().SetPosition({8, 0, -3});  // out of the way
  w.Find("Grey")->transform().SetPosition({0, 0, 0});
  Give("Grey", "Stone", 3);
  Walk("Grey", {0, 0, 1}, 5);
  EXPECT_EQ(StepKinds(), "SSSLL");
  EXPECT_LT(Z("Grey"), 5.2f);  // its own stretch ends at step 2 although logs lie further on
  w.StepSeconds(0.6);
  EXPECT_TRUE(firstLog->IsDestroyed());
}

TEST_F(RaceGround, WalkingBackwardsLaysNothingAndLeavingPastTheEndClosesTheBridge) {
  Load(Racer("Runner", "Stone", {0, 0, 2.2f}, 180));
  Give("Runner", "Stone", 12);
  w.Step(10);  // stands on the bridge facing the start
  EXPECT_EQ(bridge->TotalThingsCount(), 0);
  Walk("Runner", {0, 0, -1}, 0.5);  // off the bridge again, backwards
  EXPECT_EQ(bridge->TotalThingsCount(), 0);
  EXPECT_FALSE(bridge->IsClosedFor(Pack("Runner")));
  Walk("Runner", {0, 0, 1}, 5);
  EXPECT_EQ(bridge->TotalThingsCount(), 10);
  EXPECT_GT(Z("Runner"), 12.5f);
  EXPECT_TRUE(bridge->IsClosedFor(Pack("Runner")));
  EXPECT_TRUE(bridge->FinishedForConfig(Resources::Load<ThingConfig>("Things/Stone").get()));
  EXPECT_TRUE(bridge->FullyCompletedForSomeone());
  EXPECT_EQ(Pack("Runner")->Count(), 2);
}

TEST_F(RaceGround, AWallStopsOnlyItsOwnRacer) {
  Load(Racer("Empty", "Stone", {-1, 0, 0}) + "," + Racer("Full", "Logs", {1, 0, 0}));
  Give("Full", "Logs", 12);
  for (int i = 0; i < 300; ++i) {
    Movement("Empty")->InputDirection = {0, 0, 1};
    Movement("Full")->InputDirection = {0, 0, 1};
    w.Step();
  }
  EXPECT_LT(Z("Empty"), 2.5f);
  EXPECT_GT(Z("Full"), 12.5f);
}

}  // namespace
}  // namespace by
