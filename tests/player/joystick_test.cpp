#include "player/joystick_controller.h"
#include "player/visible_floating_joystick.h"
#include "player_test_kit.h"

namespace by::test {
namespace {

// The joystick follows state changes only: the state the level is in when the controller subscribes
// leaves the joystick as the scene set it up.
TEST_F(PlayerSceneTest, JoystickIsActiveExactlyWhileTheLevelIsPlayed) {
  Load(Level(false) + R"(,
      {"name": "ShownStick", "components": [{"type": "Joystick"}]},
      {"name": "HiddenStick", "active": false, "components": [{"type": "Joystick"}]},
      {"name": "Controllers", "components": [{"type": "JoystickController", "joystick": "ShownStick"}],
       "children": [{"name": "Second", "components": [{"type": "JoystickController", "joystick": "HiddenStick"}]}]})");
  GameObject* shown = w.Find("ShownStick");
  GameObject* hidden = shown;  // found below while still inactive
  World::Get().ForEachObject([&](GameObject& go) {
    if (go.name == "HiddenStick") hidden = &go;
    return true;
  });
  w.Step(3);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());

  level()->Enter(GameState::InGame);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  level()->Enter(GameState::Finished);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
}

struct FloatingJoystickTest : PlayerSceneTest {
  VisibleFloatingJoystick* stick = nullptr;
  void SetUp() override {
    Input::Get().PushScreenSize(540, 960);
    Load(Level() + "," + Floor() + "," + Player({0, 0.05f, 0}) +
         R"(, {"name": "Stick", "components": [{"type": "VisibleFloatingJoystick", "radius": 80}]})");
    stick = w.Find("Stick")->GetComponent<VisibleFloatingJoystick>();
    w.Step();
  }
};

TEST_F(FloatingJoystickTest, RestsAtItsDefaultPointAndJumpsUnderTheFinger) {
  EXPECT_EQ(stick->center, Vec2(270, 240));  // half the width, a quarter of the height

  stick->OnPointerDown(3, {100, 500});
  EXPECT_EQ(stick->center, Vec2(100, 500));
  EXPECT_EQ(stick->Direction(), Vec2(0));
  stick->OnDrag(3, {100, 580});
  EXPECT_EQ(stick->Direction(), Vec2(0, 1));
  EXPECT_EQ(stick->KnobPosition(), Vec2(100, 580));

  // A second finger neither moves the joystick nor releases it.
  stick->OnPointerDown(4, {400, 100});
  stick->OnPointerUp(4, {400, 100});
  EXPECT_EQ(stick->center, Vec2(100, 500));
  EXPECT_EQ(stick->Direction(), Vec2(0, 1));

  stick->OnPointerUp(3, {100, 580});
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_EQ(stick->center, Vec2(270, 240));
  EXPECT_EQ(stick->KnobPosition(), stick->center);
}

TEST_F(FloatingJoystickTest, FollowsAResizedScreenOnlyWhileUntouched) {
  stick->OnPointerDown(1, {300, 300});
  Input::Get().PushScreenSize(1080, 1920);
  w.Step();
  EXPECT_EQ(stick->center, Vec2(300, 300));
  stick->OnPointerUp(1, {300, 300});
  EXPECT_EQ(stick->center, Vec2(540, 480));
  Input::Get().PushScreenSize(500, 1000);
  w.Step();
  EXPECT_EQ(stick->center, Vec2(250, 250));
}

// The movement finds the scene's joystick; a drag on it walks the character.
TEST_F(FloatingJoystickTest, ADragWalksTheCharacter) {
  ASSERT_EQ(movement()->joystick(), stick);
  Settle();
  Vec3 before = feet();
  stick->OnPointerDown(1, {200, 200});
  stick->OnDrag(1, {160, 200});  // half way to the left: still full speed
  w.StepSeconds(1);
  EXPECT_NEAR(before.x - feet().x, 5, 0.1f);
  stick->OnPointerUp(1, {160, 200});
  w.Step();
  EXPECT_FALSE(movement()->HasInput());
}

}  // namespace
}  // namespace by::test
