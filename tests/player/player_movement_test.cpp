#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/character_controller.h"
#include "player_test_kit.h"

namespace by::test {
namespace {

constexpr float kRadius = 0.35f;  // the template's capsule
constexpr float kTemplateSpeed = 5;

// Joystick input walks the character across a floor into a wall, along it, round its end and off the
// floor's far edge.
TEST_F(PlayerSceneTest, JoystickWalksAcrossTheFloorAroundAWallAndOffTheEdge) {
  // The wall spans x -2 ... 4 and z 3.75 ... 4.25, across the way of a walk up and to the left.
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}) +
       R"(, {"name": "Wall", "position": [1, 1.5, 4], "components": [{"type": "BoxCollider", "size": [6, 3, 0.5]}]})");
  EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];  // the template builds cleanly
  Settle();
  ASSERT_EQ(level()->GameState(), GameState::InGame);
  ASSERT_TRUE(player()->GetComponent<CharacterController>()->isGrounded());
  Vec3 start = feet();

  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {-0.5f, 1}, 10);
  Play(script);
  const Vec3 want = glm::normalize(Vec3(-0.5f, 0, 1));
  const float wallFront = 3.75f - kRadius;

  bool slid = false, left = false, fell = false;
  float slideStartX = 0, leftAtX = 0;
  int framesOffEdge = 0;
  for (int frame = 0; frame < 600 && !fell; ++frame) {
    w.Step();
    Vec3 p = feet();
    // Never inside the wall: the capsule's axis keeps its radius from the wall's footprint.
    float dx = std::max({-2 - p.x, 0.0f, p.x - 4}), dz = std::max({3.75f - p.z, 0.0f, p.z - 4.25f});
    EXPECT_GT(std::hypot(dx, dz), kRadius - 0.02f) << "frame " << frame;
    if (frame == 10) {
      // Before the wall: full speed in the joystick's direction, turned towards it.
      Vec3 v = movement()->Velocity();
      EXPECT_NEAR(glm::length(v), kTemplateSpeed, 1e-3f);
      ExpectNear(glm::normalize(v), want, 1e-3f);
      EXPECT_NEAR(DeltaAngle(Heading(player()->transform()), std::atan2(want.x, want.z) * kRad2Deg), 0, 0.5f);
    }
    bool atWall = std::abs(p.z - wallFront) < 0.03f;
    if (!slid && atWall) {
      slid = true;
      slideStartX = p.x;
    }
    if (slid && !left && !atWall) {
      left = true;
      leftAtX = p.x;
    }
    if (p.z < 10 - 0.01f) {
      // On the floor it neither sinks nor gathers fall speed.
      EXPECT_GT(movement()->Velocity().y, -1e-3f) << "frame " << frame;
      EXPECT_EQ(movement()->GravityVelocity().y, 0) << "frame " << frame;
      EXPECT_NEAR(p.y, start.y, 0.05f) << "frame " << frame;
    } else if (p.z > 10 + kRadius) {
      ++framesOffEdge;
      fell = p.y < -2;
    }
  }
  ASSERT_TRUE(slid);
  ASSERT_TRUE(left);
  // It slid sideways along the wall and left it only to round its end.
  EXPECT_GT(slideStartX - leftAtX, 0.3f);
  EXPECT_LT(leftAtX, -2 + 0.01f);
  ASSERT_TRUE(fell);
  EXPECT_FALSE(player()->GetComponent<CharacterController>()->isGrounded());
  // Two metres of free fall take about 0.64 s at 9.81 m/s^2.
  EXPECT_NEAR(framesOffEdge / 60.0, std::sqrt(2 * 2.05 / 9.81), 0.1);
}

struct DeflectionCase {
  float deflection;
  float speedShare;  // of currentSpeed
  bool turns;
};

class Deflection : public PlayerSceneTest, public ::testing::WithParamInterface<DeflectionCase> {};

// With the default speed of 3: any deflection beyond 0.01 is full speed; below it the speed is the
// deflection's share, and a character moving at 0.02 or less keeps its heading.
TEST_P(Deflection, SpeedAndTurningFollowTheDeflection) {
  const DeflectionCase c = GetParam();
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}, R"("speed": 3, "rotationSpeed": 90)"));
  Settle();
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {c.deflection, 0}, 10);
  Play(script);
  w.StepSeconds(0.5);
  Vec3 before = feet();
  w.StepSeconds(1);
  EXPECT_NEAR(glm::length(feet() - before), 3 * c.speedShare, 3 * c.speedShare * 0.02f + 1e-4f);
  EXPECT_NEAR(feet().z, before.z, 1e-4f);
  float heading = Heading(player()->transform());
  if (c.turns) {
    EXPECT_NEAR(heading, 90, 0.5f);
  } else {
    EXPECT_NEAR(DeltaAngle(heading, 0), 0, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Joystick, Deflection,
                         ::testing::Values(DeflectionCase{0.3f, 1, true}, DeflectionCase{1, 1, true},
                                           DeflectionCase{0.02f, 1, true}, DeflectionCase{0.005f, 0.005f, false}));

struct KeysCase {
  std::vector<Key> keys;
  Vec3 direction;
};

class Keyboard : public PlayerSceneTest, public ::testing::WithParamInterface<KeysCase> {};

// W, A, S, D add up and the sum is normalised: two keys walk diagonally at full speed, opposite keys cancel.
TEST_P(Keyboard, KeysWalkAtFullSpeedInTheirSummedDirection) {
  Load(Level() + "," + Floor() + "," + Player({0, 0.05f, 0}));
  Settle();
  auto script = std::make_shared<ScriptedInput>();
  for (Key k : GetParam().keys) script->HoldKey(0, k, 5);
  Play(script);
  w.StepSeconds(0.25);
  Vec3 before = feet();
  w.StepSeconds(1);
  ExpectNear(feet() - before, GetParam().direction * kTemplateSpeed, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    WASD, Keyboard,
    ::testing::Values(KeysCase{{Key::W}, {0, 0, 1}}, KeysCase{{Key::A}, {-1, 0, 0}},
                      KeysCase{{Key::W, Key::D}, glm::normalize(Vec3(1, 0, 1))},
                      KeysCase{{Key::S, Key::A}, glm::normalize(Vec3(-1, 0, -1))}, KeysCase{{Key::W, Key::S}, {0, 0, 0}}));

TEST_F(PlayerSceneTest, JoystickAndKeysAddUpBeforeNormalising) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}));
  Settle();
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {1, 0}, 5).HoldKey(0, Key::W, 5);
  Play(script);
  w.Step(2);
  ExpectNear(movement()->InputDirection, glm::normalize(Vec3(1, 0, 1)), 1e-5f);
}

// Outside InGame the character takes no input, but it still falls.
TEST_F(PlayerSceneTest, UserInputIsIgnoredOutsideInGameButGravityActs) {
  Load(Level(false) + "," + kJoystick + "," + Floor() + "," + Player({0, 3, 0}));
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {0, 1}, 10).HoldKey(0, Key::D, 10);
  Play(script);
  w.StepSeconds(0.3);
  EXPECT_EQ(movement()->InputDirection, Vec3(0));
  EXPECT_FALSE(movement()->HasInput());
  EXPECT_LT(feet().y, 3 - 0.3f);
  ExpectNear(Flat(feet()), Vec3(0), 1e-4f);

  level()->Enter(GameState::InGame);
  w.Step(2);
  EXPECT_TRUE(movement()->HasInput());
  level()->Enter(GameState::Finished);
  w.StepSeconds(2);
  EXPECT_EQ(movement()->InputDirection, Vec3(0));
  EXPECT_NEAR(feet().y, 0, 0.05f);  // landed
  float x = feet().x;
  w.StepSeconds(0.5);
  EXPECT_NEAR(feet().x, x, 1e-4f);
}

// DisableInput stops the walk and the turning; gravity and the additional force still act.
TEST_F(PlayerSceneTest, DisabledInputLeavesGravityAndTheAdditionalForce) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 1, 0}));
  movement()->DisableInput = true;
  movement()->AdditionalForce = {2, 0, 0};
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {0, -1}, 10);
  Play(script);
  w.StepSeconds(1);
  EXPECT_TRUE(movement()->HasInput());  // the input is read, just not obeyed
  EXPECT_NEAR(feet().y, 0, 0.05f);
  EXPECT_NEAR(feet().z, 0, 1e-4f);
  EXPECT_NEAR(feet().x, 2, 0.05f);
  EXPECT_NEAR(DeltaAngle(Heading(player()->transform()), 0), 0, 1e-3f);

  movement()->DisableInput = false;
  movement()->AdditionalForce = Vec3(0);
  w.StepSeconds(0.5);
  EXPECT_LT(feet().z, -2);
  EXPECT_NEAR(DeltaAngle(Heading(player()->transform()), 180), 0, 0.5f);
}

// On the ground the fall speed stays zero; off it the speed grows by 9.81 per second.
TEST_F(PlayerSceneTest, FallSpeedGrowsOnlyOffTheGround) {
  Load(Level() + "," + Floor() + "," + Player({0, 0.05f, 0}));
  w.StepSeconds(2);
  EXPECT_EQ(movement()->GravityVelocity().y, 0);
  EXPECT_TRUE(player()->GetComponent<CharacterController>()->isGrounded());

  player()->transform().SetPosition({0, 100, 0});
  w.Step();  // the move that finds no ground
  w.StepSeconds(1);
  EXPECT_NEAR(movement()->GravityVelocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(movement()->Velocity().y, -9.81f, 0.2f);
  w.StepSeconds(1);
  EXPECT_NEAR(movement()->GravityVelocity().y, -2 * 9.81f, 1e-3f);
}

// Farmers, sheep and bots write the direction each frame; it is used once and cleared after the move.
TEST_F(PlayerSceneTest, ComputerControlMovesOnceForEachWrittenDirection) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}));
  Settle();
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {0, 1}, 10);
  Play(script);
  w.Step();
  ASSERT_TRUE(movement()->HasInput());
  movement()->SetApplyUserControls(false);
  EXPECT_FALSE(movement()->ApplyUserControls());
  EXPECT_FALSE(movement()->HasInput());

  Vec3 before = feet();
  movement()->InputDirection = {0.5f, 0, 0};  // half a deflection walks at half speed
  w.Step();
  EXPECT_FALSE(movement()->HasInput());
  ExpectNear(feet() - before, Vec3(kTemplateSpeed * 0.5f / 60, 0, 0), 1e-4f);
  before = feet();
  w.Step(5);
  ExpectNear(feet(), before, 1e-5f);  // the joystick no longer counts
}

// currentSpeed = multiplier x (speed + speed x upgrade share), whichever of the two changes last.
TEST_F(PlayerSceneTest, SpeedFollowsTheMultiplierAndTheUpgrade) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}, R"("speed": 4)"));
  EXPECT_FLOAT_EQ(movement()->CurrentSpeed(), 4);
  movement()->OnSpeedUpgraded(0.25f);
  EXPECT_FLOAT_EQ(movement()->CurrentSpeed(), 5);
  movement()->SetSpeedMultiplier(1.5f);
  EXPECT_FLOAT_EQ(movement()->CurrentSpeed(), 7.5f);
  movement()->OnSpeedUpgraded(0.5f);
  EXPECT_FLOAT_EQ(movement()->CurrentSpeed(), 9);

  Settle();
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {-1, 0}, 10);
  Play(script);
  w.Step(2);
  Vec3 before = feet();
  w.StepSeconds(0.5);
  EXPECT_NEAR(before.x - feet().x, 4.5f, 0.01f);
}

// The turn is limited to rotationSpeed degrees a second.
TEST_F(PlayerSceneTest, TurnsAtItsTurnRate) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}, R"("rotationSpeed": 90)"));
  Settle();
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {0, -1}, 10);
  Play(script);
  w.Step();  // the first input frame
  w.StepSeconds(1);
  EXPECT_NEAR(Angle(player()->transform().rotation(), kIdentity), 90 + 1.5f, 1.6f);
  w.StepSeconds(1.5);
  EXPECT_NEAR(DeltaAngle(Heading(player()->transform()), 180), 0, 1e-2f);
}

// Scenes may list the character before the level's controller.
TEST_F(PlayerSceneTest, ACharacterWakingBeforeTheLevelControllerStillTakesInput) {
  Load(kJoystick + std::string(",") + Floor() + "," + Player({0, 0.05f, 0}) + "," + Level());
  Settle();
  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0, {0, 1}, 10);
  Play(script);
  w.Step(2);
  EXPECT_TRUE(movement()->HasInput());
}

TEST_F(PlayerSceneTest, AMissingMoverIsReportedAndNothingMoves) {
  Load(Level() + R"(, {"name": "Ghost", "components": [{"type": "PlayerMovement"}]})");
  EXPECT_EQ(Log::CountErrors("PlayerMovement needs a CharacterController on its object"), 1);
  w.Step(3);
  EXPECT_EQ(w.Find("Ghost")->transform().position(), Vec3(0));
}

}  // namespace
}  // namespace by::test
