// Sheep: the grazing cycle, shearing by hits (wool drops until bare), fleeing from the hitter, and the
// wool growing back.
#include "creatures/sheep_controller.h"
#include "creatures_kit.h"

namespace by {
namespace {

const char* kSheep = R"({"name": "Sheep", "position": [0, 0, 0], "components": [
    {"type": "CharacterController", "center": [0, 0.5, 0], "radius": 0.4, "height": 1},
    {"type": "PlayerMovement", "speed": 2},
    {"type": "AINavmeshMovementController"},
    {"type": "SheepController", "spawnedWoolConfig": "Things/Wool", "woolTransform": "Wool", "walkZone": "Meadow",
     "eatingTime": [1, 1], "delayAfterEating": 1}],
  "children": [{"name": "Wool", "components": [{"type": "BoxRenderer", "color": [1, 1, 1, 1]}]}]},
  {"name": "Meadow", "position": [0, 0, 0]})";

struct Sheep : test::CreaturesTest {
  SheepController* sheep = nullptr;
  void SetUp() override {
    CreaturesTest::SetUp();
    Load({0, 0, -20}, kSheep);
    sheep = w.Find("Sheep")->GetComponent<SheepController>();
  }
  float WoolScale() { return w.Find("Wool")->transform().localScale().x; }
};

TEST_F(Sheep, GrazesGoingToASpotInItsZoneEatingAndIdlingAgain) {
  using S = SheepController::SheepStates;
  // Its first frame picks a spot.
  ASSERT_EQ(sheep->State(), S::GoToEat);
  EXPECT_LE(glm::length(sheep->DestinationPoint() - Vec3(0)), sheep->walkZoneRadius + 1e-3f);
  EXPECT_NEAR(sheep->DestinationPoint().y, 0, 0.2f);  // on the ground (the mesh lies a little above it)
  ASSERT_TRUE(StepUntil([&] { return sheep->State() == S::StartEat; }, 10));
  EXPECT_LT(SqrMagnitude(sheep->DestinationPoint() - sheep->transform().position()), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return sheep->State() == S::Eating; }, 0.3));
  ASSERT_TRUE(StepUntil([&] { return sheep->State() == S::Idle; }, 1.1));
  ASSERT_TRUE(StepUntil([&] { return sheep->State() == S::GoToEat; }, 1.1));
}

TEST_F(Sheep, FourHitsOnThreePortionsDropTwoTwoTwoThenNothingAndTheWoolGrowsBack) {
  using S = SheepController::SheepStates;
  Transform& hitter = Player()->transform();
  hitter.SetPosition({-2, 0, 0});
  struct Hit { int portions, onGround; };
  for (Hit h : {Hit{2, 2}, Hit{1, 4}, Hit{0, 6}, Hit{0, 6}}) {
    sheep->Hit(&hitter);
    EXPECT_EQ(sheep->HealthCount(), h.portions);
    EXPECT_EQ(OnTheGround(), h.onGround);
    EXPECT_EQ(sheep->State(), S::FastRunningFromPlayer);
    // It runs away from the hitter: its goal lies on the far side.
    EXPECT_GT(sheep->DestinationPoint().x, sheep->transform().position().x);
    w.StepSeconds(0.5);
  }
  for (auto& t : Drops()->GetActiveThings()) EXPECT_EQ(t->Config()->name, "Wool");
  EXPECT_NEAR(WoolScale(), 0, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return sheep->State() == S::SlowRunningFromPlayer; }, 3));
  ASSERT_TRUE(StepUntil([&] { return sheep->State() == S::Idle; }, 3.1));

  // Ten seconds after the last hit one portion is back, and the wool with it.
  w.StepSeconds(10 - 0.5 - 6 + 0.1);
  EXPECT_EQ(sheep->HealthCount(), 0);
  w.StepSeconds(0.5);
  EXPECT_EQ(sheep->HealthCount(), 1);
  w.StepSeconds(0.6);
  EXPECT_NEAR(WoolScale(), 1, 1e-4f);
  w.StepSeconds(20);
  EXPECT_EQ(sheep->HealthCount(), 3);
}

}  // namespace
}  // namespace by
