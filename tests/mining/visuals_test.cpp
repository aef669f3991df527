// What shows a zone's wear and the miner's work: parts that vanish one by one, progressive stages, the
// mining animation and tools, and the animator swap of a mounted character.
#include "mining/animator_controller.h"
#include "mining/attacking_unit_visual.h"
#include "mining/destruction_visual_progressive.h"
#include "mining/durability_visual.h"
#include "mining/mining_unit.h"
#include "mining/mining_unit_visual.h"
#include "mining_test_kit.h"
#include "platform/physics/character_controller.h"
#include "player/player_movement.h"
#include "platform/anim/tweens.h"

namespace by {
namespace {

using test::ExpectNear;

struct Visuals : test::MiningTest {};

// Part i of n has the share i / n, here 0, 1/3 and 2/3, and stays visible while the durability
// ratio is above that share by more than 0.01. So the last part in the list goes first and the
// first one lasts until the end.
TEST_F(Visuals, PartsVanishOneByOneAndTheRestWobble) {
  Load(R"({"name": "Tree", "components": [{"type": "Durability", "maxDurability": 4},
      {"type": "DurabilityVisual", "visuals": ["Tree/A", "Tree/B", "Tree/C"]}],
    "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
  auto* durability = Get<Durability>("Tree");
  GameObject* parts[] = {w.Find("Tree/A"), w.Find("Tree/B"), w.Find("Tree/C")};
  w.Step();
  for (auto* p : parts) EXPECT_TRUE(Tweens::Get().IsTweening(p->transform()));  // a wobble at start

  // Ratio 0.5: C (2/3) goes, A (0) and B (1/3) stay.
  durability->SetCurrentDurability(2);
  // Long enough for the vanishing part to shrink: afterwards it is both at scale zero and switched
  // off.
  w.StepSeconds(0.35);
  EXPECT_TRUE(parts[0]->activeSelf());
  EXPECT_TRUE(parts[1]->activeSelf());
  EXPECT_FALSE(parts[2]->activeSelf());
  ExpectNear(parts[2]->transform().localScale(), Vec3(0));

  // Ratio 1/3 is within 0.01 of B's share: B goes too.
  durability->maxDurability = 3;
  // The maximum is changed first so that the visual works out 1/3 when the change is raised. The
  // other way round it would see 1/4, which hides B even without the margin.
  durability->SetCurrentDurability(1);
  w.StepSeconds(0.35);
  EXPECT_FALSE(parts[1]->activeSelf());
  EXPECT_TRUE(parts[0]->activeSelf());

  // Back to full: hidden parts come back and wobble from their full size.
  durability->SetCurrentDurability(3);
  // No frame has run since the setter, so the parts are switched on inside the change event
  // itself.
  for (auto* p : parts) EXPECT_TRUE(p->activeSelf());
  // Waits for the wobble to end. C and B were left at scale zero when they vanished, so ending at
  // 1 shows that their size was restored before the wobble began.
  w.StepSeconds(1.1);
  for (auto* p : parts) ExpectNear(p->transform().localScale(), Vec3(1), 1e-3f);

  // At ratio 0 even A, whose share is 0, falls within the margin, so nothing is left.
  durability->SetCurrentDurability(0);
  w.StepSeconds(0.35);
  for (auto* p : parts) EXPECT_FALSE(p->activeSelf());
}

// The stage shown is the one with the smallest DurabilityFactor that is not below the ratio. With
// factors 1, 0.6 and 0.2, a ratio of 0.7 still shows Whole, exactly 0.6 shows Cracked, 0.3 stays
// with Cracked, and from 0.2 down to 0 it is Rubble.
TEST_F(Visuals, ProgressiveStagesFollowTheDurabilityRatio) {
  Load(R"({"name": "Rock", "components": [{"type": "Durability", "maxDurability": 10},
      {"type": "DestructionVisualProgressive", "punchOnChange": true, "visuals": [
        {"Visual": "Rock/Whole", "DurabilityFactor": 1}, {"Visual": "Rock/Cracked", "DurabilityFactor": 0.6},
        {"Visual": "Rock/Rubble", "DurabilityFactor": 0.2}]}],
    "children": [{"name": "Whole"}, {"name": "Cracked"}, {"name": "Rubble"}]})");
  auto* durability = Get<Durability>("Rock");
  GameObject* stages[] = {w.Find("Rock/Whole"), w.Find("Rock/Cracked"), w.Find("Rock/Rubble")};
  w.Step();
  struct Case {
    int durability;
    int shown;  // -1: none
  };
  // The first case sets the value the rock already has, which raises no change, so it checks the
  // stage chosen at the start. The later ones switch within the setter, as no frame runs in the
  // loop.
  for (Case c : {Case{10, 0}, Case{7, 0}, Case{6, 1}, Case{3, 1}, Case{2, 2}, Case{0, 2}}) {
    durability->SetCurrentDurability(c.durability);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stages[i]->activeSelf(), i == c.shown) << c.durability << " " << i;
    EXPECT_TRUE(Tweens::Get().IsTweening(stages[c.shown]->transform()));
  }
}

// Two zones of different kinds stand 20 m apart, each with a trigger reaching 1.5 m from its
// middle along x and z. The character starts at x = 40, clear of both, so a test decides by MoveTo
// which zone it works on.
struct MinerLook : test::MiningTest {
  MiningUnit* unit = nullptr;
  Animator* animator = nullptr;
  GameObject *axe = nullptr, *pick = nullptr;

  void SetUp() override {
    test::MiningTest::SetUp();
    Load(R"({"name": "Tree", "position": [0, 0, 0], "components": [
          {"type": "MiningZone", "thingToSpawn": "Things/Logs"}, {"type": "Durability", "maxDurability": 50},
          {"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
        {"name": "Rock", "position": [20, 0, 0], "components": [
          {"type": "MiningZone", "thingToSpawn": "Things/Stone"}, {"type": "Durability", "maxDurability": 50},
          {"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
        {"name": "Character", "position": [40, 0, 0], "components": [
          {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
          {"type": "MiningUnit"},
          {"type": "MiningUnitVisual", "animator": "Character/Model", "tools": [
            {"Tool": "Character/Model/Axe", "ThingToSpawn": ["Things/Logs", "Things/Planks"]},
            {"Tool": "Character/Model/Pick", "ThingToSpawn": ["Things/Stone"]}]}],
        "children": [{"name": "Model", "components": [
            {"type": "Animator", "parameters": [{"name": "Mine", "type": "Bool"}]}],
          "children": [{"name": "Axe"}, {"name": "Pick"}]}]})");
    // The pointers belong to the scene loaded just above; a test that loads another scene must
    // fetch them again.
    unit = Get<MiningUnit>("Character");
    animator = Get<Animator>("Character/Model");
    axe = w.Find("Character/Model/Axe");
    pick = w.Find("Character/Model/Pick");
  }
  // The position is set in one jump, without walking. The frames after it let the triggers, the
  // unit's stage and then the visual follow before anything is checked.
  void MoveTo(Vec3 p) {
    w.Find("Character")->transform().SetPosition(p);
    w.Step(3);
  }
};

TEST_F(MinerLook, ShowsTheToolForTheZonesKindOnlyWhileMining) {
  // Both tools are active in the scene text, so finding them off after one frame shows that the
  // visual hides them itself.
  w.Step();
  EXPECT_FALSE(axe->activeSelf());
  EXPECT_FALSE(pick->activeSelf());
  EXPECT_FALSE(animator->GetBool("Mine"));

  MoveTo({0, 0, 0});
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);
  EXPECT_TRUE(animator->GetBool("Mine"));
  EXPECT_TRUE(axe->activeSelf());
  EXPECT_FALSE(pick->activeSelf());

  // Straight from one zone to the other, without a stop in between: the old tool has to go as the
  // new one appears.
  MoveTo({20, 0, 0});
  EXPECT_TRUE(pick->activeSelf());
  EXPECT_FALSE(axe->activeSelf());

  // Outside every trigger the stage falls back to None, which must clear the animator's flag as
  // well as the tool.
  MoveTo({40, 0, 0});
  EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
  EXPECT_FALSE(animator->GetBool("Mine"));
  EXPECT_FALSE(pick->activeSelf());
}

TEST_F(Visuals, TheAnimatorFollowsTheSpeedAndMovesToTheMountWhenRiding) {
  // The floor box is 1 m high with its middle at -0.5, so its top is at y = 0, where the rider
  // stands. Figure starts raised by 0.2 and turned by 30 degrees so that the checks for a zeroed
  // local pose mean something.
  Load(R"({"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Rider", "components": [
        {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
        {"type": "PlayerMovement", "speed": 3, "applyUserControls": false},
        {"type": "MiningUnit"}, {"type": "MiningUnitVisual"}, {"type": "AttackingUnit"}, {"type": "AttackingUnitVisual"},
        {"type": "AnimatorController", "workAsMounted": true, "singleAnimator": "Rider/Figure",
         "mountedAnimator": "Rider/Pig", "anchor": "Rider/Pig/Seat"}],
      "children": [
        {"name": "Figure", "position": [0, 0.2, 0], "rotation": [0, 30, 0], "components": [
          {"type": "Animator", "parameters": [{"name": "Speed", "type": "Float"}]}]},
        {"name": "Pig", "active": false, "components": [
          {"type": "Animator", "parameters": [{"name": "Speed", "type": "Float"}]}],
          "children": [{"name": "Seat", "position": [0, 0.8, -0.1]}]}]})");
  auto* controller = Get<AnimatorController>("Rider");
  GameObject* rider = w.Find("Rider");
  Animator* figure = Get<Animator>("Rider/Figure");
  EXPECT_EQ(controller->SelfAnimator(), figure);  // no animator given: the single one

  w.Step(5);
  // The direction holds for one frame only: the next step gives the full speed of 3, and the step
  // after it, with no new input, gives 0.
  rider->GetComponent<PlayerMovement>()->InputDirection = {1, 0, 0};
  w.Step();
  EXPECT_NEAR(figure->GetFloat("Speed"), 3, 0.05f);
  w.Step();
  EXPECT_NEAR(figure->GetFloat("Speed"), 0, 1e-3f);

  controller->SetMountedState(true);
  // Fetched after mounting, since the pig is inactive in the scene until then.
  Animator* pig = Get<Animator>("Rider/Pig");
  ASSERT_TRUE(pig);
  EXPECT_EQ(controller->SelfAnimator(), pig);
  EXPECT_EQ(figure->transform().parent(), &w.Find("Rider/Pig/Seat")->transform());
  ExpectNear(figure->transform().localPosition(), Vec3(0));
  // Neither visual names an animator in the scene. Both must be handed the mount's, or they would
  // go on driving the figure in the saddle.
  EXPECT_EQ(rider->GetComponent<MiningUnitVisual>()->animator.get(), pig);
  EXPECT_EQ(rider->GetComponent<AttackingUnitVisual>()->animator.get(), pig);

  controller->SetMountedState(false);
  EXPECT_EQ(controller->SelfAnimator(), figure);
  EXPECT_FALSE(pig->gameObject().activeSelf());
  EXPECT_EQ(figure->transform().parent(), &rider->transform());
  // Dismounting puts the figure at the rider's own origin, unturned; the offset and the turn from
  // the scene are not brought back.
  ExpectNear(figure->transform().localPosition(), Vec3(0));
  ExpectNear(figure->transform().localEulerAngles(), Vec3(0));
  EXPECT_EQ(rider->GetComponent<MiningUnitVisual>()->animator.get(), figure);
}

}  // namespace
}  // namespace by
