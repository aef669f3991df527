#include "race/character_stun_controller.h"

#include "race/ground_item_controller.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

struct KnockOverCase {
  int a, b;
  bool aFalls, bFalls;
};

struct KnockOver : RaceGround, ::testing::WithParamInterface<KnockOverCase> {};

// Two racers meet on the ground: the one carrying fewer blocks drops them all as neutral blocks and is
// pushed away; equal stacks leave both standing.
TEST_P(KnockOver, TheRacerCarryingFewerBlocksFalls) {
  {
    const KnockOverCase& c = GetParam();
    Load(Racer("A", "Stone", {-5, 0, -4}) + "," + Racer("B", "Logs", {5, 0, -4}));
    Give("A", "Stone", c.a);
    Give("B", "Logs", c.b);
    w.Step(5);
    w.Find("B")->transform().SetPosition({-4, 0, -4});  // into A's reach
    w.Step(2);
    auto* ground = w.Find("Ground")->GetComponent<GroundItemController>();
    auto* stunA = w.Find("A")->GetComponent<CharacterStunController>();
    auto* stunB = w.Find("B")->GetComponent<CharacterStunController>();
    EXPECT_EQ(stunA->IsStuned(), c.aFalls);
    EXPECT_EQ(stunB->IsStuned(), c.bFalls);
    EXPECT_EQ(Pack("A")->Count() == 0, c.aFalls || c.a == 0);
    EXPECT_EQ(Pack("B")->Count() == 0, c.bFalls || c.b == 0);
    // What the fallen racer carried lies on the ground as neutral blocks, or went to the one standing,
    // in the standing one's colour.
    int fallen = (c.aFalls ? c.a : 0) + (c.bFalls ? c.b : 0);
    int takenByStanding = (c.aFalls ? Pack("B")->Count() - c.b : 0) + (c.bFalls ? Pack("A")->Count() - c.a : 0);
    EXPECT_EQ(static_cast<int>(ground->DroppedItems().size()) + takenByStanding, fallen);
    for (auto& t : ground->DroppedItems()) EXPECT_EQ(t->Config()->name, "Sand");
    for (auto& t : Pack("A")->MyThings()) EXPECT_EQ(t->Config()->name, "Stone");
    for (auto& t : Pack("B")->MyThings()) EXPECT_EQ(t->Config()->name, "Logs");
    if (c.aFalls || c.bFalls) {
      // Pushed away from the other and up, without steering, then standing again.
      const char* fallen = c.aFalls ? "A" : "B";
      float before = w.Find(fallen)->transform().position().x;
      w.Step(20);
      float after = w.Find(fallen)->transform().position().x;
      EXPECT_GT(std::abs(after - (c.aFalls ? -4.f : -5.f)), std::abs(before - (c.aFalls ? -4.f : -5.f)));
      EXPECT_TRUE(Movement(fallen)->DisableInput);
      w.StepSeconds(1.2);
      EXPECT_FALSE(Movement(fallen)->DisableInput);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CarriedCounts, KnockOver,
                         ::testing::Values(KnockOverCase{3, 1, false, true}, KnockOverCase{1, 3, true, false},
                                           KnockOverCase{2, 2, false, false}, KnockOverCase{0, 1, true, false},
                                           KnockOverCase{0, 0, false, false}, KnockOverCase{5, 4, false, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.a) + "Against" + std::to_string(info.param.b);
                         });

TEST_F(RaceGround, AKnockedOverRacerIsImmuneForTwoSecondsAndNobodyFallsOnABridge) {
  Load(Racer("A", "Stone", {-5, 0, -4}) + "," + Racer("B", "Logs", {5, 0, -4}));
  auto* stunB = w.Find("B")->GetComponent<CharacterStunController>();
  Give("A", "Stone", 4);
  Give("B", "Logs", 1);
  w.Find("B")->transform().SetPosition({-4.5f, 0, -4});
  w.Step(2);
  ASSERT_TRUE(stunB->IsStuned());
  // B picks a block up again and meets A anew within the two seconds: nothing happens.
  w.StepSeconds(1.2);
  Give("B", "Logs", 1);
  w.Find("B")->transform().SetPosition({5, 0, -4});
  w.Step(2);
  w.Find("B")->transform().SetPosition({-4.5f, 0, -4});
  w.Step(2);
  EXPECT_EQ(Pack("B")->Count(), 1);
  // On the bridge nobody is knocked over.
  w.StepSeconds(1);
  w.Find("A")->transform().SetPosition({0, 0, 5});
  w.Find("B")->transform().SetPositionAndRotation({0.2f, 0, 8}, Euler({0, 180, 0}));  // lays nothing
  w.Step(3);
  ASSERT_TRUE(stunB->LockedByBridge());
  w.Find("B")->transform().SetPosition({0.2f, 0, 5.5f});
  w.Step(2);
  EXPECT_EQ(Pack("B")->Count(), 1);
  EXPECT_FALSE(stunB->IsStuned());
}

}  // namespace
}  // namespace by
