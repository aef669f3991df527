// The shipped character at work: the tool that fits the block appears in its hand while it mines, its
// arm chops once per hit, its limbs swing as it walks, and it hits a creature within reach.
#include <cmath>

#include "mining/attack_target_unit.h"
#include "mining/durability.h"
#include "mining/mining_unit.h"
#include "mining_test_kit.h"
#include "platform/anim/animator.h"
#include "player/player_movement.h"

namespace by {
namespace {

struct ShippedCharacter : test::MiningTest {
  GameObject* player = nullptr;
  MiningUnit* unit = nullptr;
  Animator* animator = nullptr;
  std::vector<int64_t> hitFrames;

  // The player as the level scenes add to it, a tree and a sand pile far apart, and a sheep-like target.
  void SetUp() override {
    test::MiningTest::SetUp();
    Load(R"({"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [80, 1, 80]}]},
        {"name": "Player", "template": "Templates/Player", "components": [
          {"type": "PlayerMovement", "applyUserControls": false},
          {"type": "BackPackController", "root": "Back", "thingContainerType": "UserUnit"},
          {"type": "DropItemPickUpUnit"}, {"type": "MiningUnit", "miningTime": 0.5}],
         "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]},
        {"name": "Oak", "template": "Templates/Mining/Tree", "position": [0, 0, 20]},
        {"name": "Pile", "template": "Templates/Mining/SandPile", "position": [20, 0, 0]},
        {"name": "Sheep", "position": [-20, 0, 0], "components": [
          {"type": "Durability", "maxDurability": 5}, {"type": "AttackTargetUnit"}]})");
    player = w.Find("Player");
    unit = player->GetComponent<MiningUnit>();
    animator = player->transform().Find("Model")->gameObject().GetComponent<Animator>();
    unit->OnSpawnItem = [this] { hitFrames.push_back(Time::frameCount()); };
    w.Step();
  }
  void StandAt(Vec3 at) {
    player->transform().SetPosition(at);
    w.Step(3);
  }
  bool Shown(const std::string& tool) {
    Transform* t = player->transform().Find("Model/RightArm/" + tool);
    if (!t) ADD_FAILURE() << "no " << tool;
    return t && t->gameObject().activeSelf();
  }
  // Where the working arm points, in the figure's space: (0, -1, 0) hanging, +y raised, +z forwards.
  Vec3 ArmDirection() {
    return player->transform().Find("Model/RightArm")->localRotation() * Vec3(0, -1, 0);
  }
};

TEST_F(ShippedCharacter, HoldsTheToolOfTheBlockOnlyWhileMining) {
  for (const char* tool : {"Axe", "Pickaxe", "Shovel"}) EXPECT_FALSE(Shown(tool)) << tool;
  StandAt({0, 0, 18.6f});
  ASSERT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);
  EXPECT_TRUE(Shown("Axe"));
  EXPECT_FALSE(Shown("Pickaxe"));
  EXPECT_TRUE(animator->GetBool("Mine"));
  EXPECT_TRUE(animator->IsInState("Mine"));

  StandAt({0, 0, 0});
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  EXPECT_FALSE(Shown("Axe"));
  EXPECT_FALSE(animator->IsInState("Mine"));
  EXPECT_LT(ArmDirection().y, -0.99f);  // hanging again

  StandAt({18.6f, 0, 0});
  ASSERT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);
  EXPECT_TRUE(Shown("Shovel"));
  EXPECT_FALSE(Shown("Axe"));
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST_F(ShippedCharacter, TheArmIsRaisedBetweenHitsAndComesDownOnEachHit) {
  StandAt({0, 0, 18.6f});
  ASSERT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);
  float highest = -1;
  std::vector<Vec3> atHits;
  size_t hits = 0;
  for (int frame = 0; frame < 75; ++frame) {
    w.Step();
    highest = std::max(highest, ArmDirection().y);
    // The blow lands with the hit, give or take the frame the animator takes to follow the stage.
    if (hitFrames.size() > hits) {
      hits = hitFrames.size();
      atHits.push_back(ArmDirection());
    }
  }
  ASSERT_EQ(atHits.size(), 2u);
  EXPECT_GT(highest, 0.8f);  // over the head
  for (Vec3 arm : atHits) {
    EXPECT_LT(arm.y, -0.4f);  // down at the block in front
    EXPECT_GT(arm.z, 0.4f);
  }
}

TEST_F(ShippedCharacter, SwingsItsLegsAndFreeArmAsItWalksAndStandsStraightWhenItStops) {
  auto angle = [&](const std::string& limb) {
    Vec3 down = player->transform().Find("Model/" + limb)->localRotation() * Vec3(0, -1, 0);
    return std::atan2(down.z, -down.y) * 57.29578f;  // forwards is positive
  };
  auto* movement = player->GetComponent<PlayerMovement>();
  float lowest = 0, highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    movement->InputDirection = {1, 0, 0};
    w.Step();
    lowest = std::min(lowest, angle("LeftLeg"));
    highest = std::max(highest, angle("LeftLeg"));
    EXPECT_NEAR(angle("RightLeg"), -angle("LeftLeg"), 1e-3f);
    EXPECT_NEAR(angle("LeftArm"), -angle("LeftLeg"), 1e-3f);
  }
  EXPECT_LT(lowest, -20);
  EXPECT_GT(highest, 20);
  w.Step(3);
  for (const char* limb : {"LeftLeg", "RightLeg", "LeftArm", "RightArm"}) EXPECT_NEAR(angle(limb), 0, 1e-3f) << limb;
}

TEST_F(ShippedCharacter, HitsACreatureWithinReachAndStrikesAtIt) {
  auto* sheep = Get<Durability>("Sheep");
  StandAt({-18.5f, 0, 0});
  EXPECT_EQ(sheep->CurrentDurability(), 4);
  EXPECT_TRUE(animator->IsInState("Attack"));
  w.StepSeconds(1.05);
  EXPECT_EQ(sheep->CurrentDurability(), 3);  // one hit a second
  StandAt({0, 0, 0});
  w.StepSeconds(2);
  EXPECT_EQ(sheep->CurrentDurability(), 3);
  EXPECT_FALSE(animator->IsInState("Attack"));
}

}  // namespace
}  // namespace by
