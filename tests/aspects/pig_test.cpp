// The pig: it trots up to the player after its time-out and offers a ride, which starts only for a
// watched advertisement; left alone it walks home; while the player rides it is away.
#include "aspects/riding_animal_controller.h"
#include "aspects_kit.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {
namespace {

struct Pig : test::AspectsTest {
  Ref<GameObject> home;
  void LoadLevel() {
    Load(R"({"name": "WorldInfos", "components": [{"type": "UiObjectInfosPanel"}]},
      {"name": "Home", "template": "Templates/Production/PigHome", "position": [12, 0, 0]})");
    home = w.Find("Home");
  }
  RidingAnimalController& Controller() { return *home->GetComponent<RidingAnimalController>(); }
  GameObject& PigObject() { return Controller().pigAnimal->gameObject(); }
  RewardedFlowingUIElement* Button() { return FindObjectOfType<RewardedFlowingUIElement>(true); }
  // Across the ground (the test scene has no floor: the character sinks).
  float DistanceToPlayer() {
    Vec3 d = PigObject().transform().position() - Player().transform().position();
    return glm::length(Vec2(d.x, d.z));
  }
};

TEST_F(Pig, ItComesAfterItsTimeOutOffersARideAndWalksHomeWhenLeftAlone) {
  LoadLevel();
  w.StepSeconds(59);
  EXPECT_FALSE(PigObject().activeSelf()) << "hidden until its time-out";
  w.StepSeconds(6);
  EXPECT_TRUE(PigObject().activeSelf());
  EXPECT_LT(DistanceToPlayer(), 3) << "beside the player";
  ASSERT_TRUE(Button()->gameObject().activeSelf());
  w.StepSeconds(12);
  EXPECT_EQ(Controller().ActiveState(), PigAnimal::PigState::Chill);
  EXPECT_LT(glm::length(PigObject().transform().position() - home->transform().position()), 0.5f) << "home again";
}

TEST_F(Pig, TheRideStartsOnlyForAWatchedAdvertisementAndThePigIsAwayMeanwhile) {
  LoadLevel();
  w.StepSeconds(65);
  ASSERT_TRUE(Button()->gameObject().activeSelf());
  ads->watched = false;
  Button()->OnPressReward();
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
  ads->watched = true;
  Button()->OnPressReward();
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
  w.Step();
  EXPECT_FALSE(PigObject().activeSelf());
  w.StepSeconds(61);
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::RidingAnimal));
  EXPECT_TRUE(PigObject().activeSelf()) << "back at home when the ride ends";
}

}  // namespace
}  // namespace by
