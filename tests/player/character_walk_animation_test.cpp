#include "platform/anim/animator.h"
#include "player/character_walk_animation.h"
#include "player_test_kit.h"

namespace by::test {
namespace {

// The template's animator follows the walk: speed, the ground contact and a stride phase that grows with
// the distance walked (1.4 units a cycle) and stands still with the character.
TEST_F(PlayerSceneTest, TheAnimatorFollowsTheWalk) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}));
  Settle();
  auto* animator = w.Find("Model")->GetComponent<Animator>();
  auto* walk = player()->GetComponent<CharacterWalkAnimation>();
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
  EXPECT_TRUE(animator->GetBool("Grounded"));
  EXPECT_EQ(animator->currentState(), "Idle");

  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {1, 0}, 0.7);
  Play(script);
  w.Step(3);
  float cycle = walk->walkCycle();
  w.StepSeconds(0.2);  // one unit at 5 units a second
  EXPECT_NEAR(animator->GetFloat("Speed"), 5, 1e-3f);
  EXPECT_NEAR(animator->GetFloat("WalkCycle"), Repeat(cycle + 1 / 1.4f, 1), 1e-3f);
  EXPECT_EQ(animator->currentState(), "Walk");

  w.StepSeconds(1);
  cycle = animator->GetFloat("WalkCycle");
  w.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkCycle"), cycle);
  EXPECT_EQ(animator->currentState(), "Idle");

  player()->transform().SetPosition({0, 50, 0});
  w.Step(2);
  EXPECT_FALSE(animator->GetBool("Grounded"));
  EXPECT_GT(animator->GetFloat("Speed"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkCycle"), cycle);  // falling is no walking
}

}  // namespace
}  // namespace by::test
