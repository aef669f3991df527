/*
 * Drives Input and Joystick with made-up events and reads back what game code would see. Key and
 * pointer events are queued by the Push calls and become visible with the next step of the world,
 * where down and up each last one frame. ScriptedInput produces the same kind of events from a
 * timeline. The joystick tests mostly call its pointer handlers directly and need no frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/input/scripted_input.h"

namespace by {
namespace {

class InputFrames : public ::testing::Test {
 protected:
  test::TestWorld w;
  // Declared after w, so the test world is constructed before Input::Get() is called.
  Input& input = Input::Get();
};

TEST_F(InputFrames, KeysShowDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
  input.PushKey(Key::W, true);
  EXPECT_FALSE(input.GetKey(Key::W)) << "events wait for the next input phase";
  w.Step();
  EXPECT_TRUE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  EXPECT_FALSE(input.GetKey(Key::A));
  w.Step();
  EXPECT_FALSE(input.GetKeyDown(Key::W));
  EXPECT_TRUE(input.GetKey(Key::W));
  input.PushKey(Key::W, false);
  w.Step();
  EXPECT_TRUE(input.GetKeyUp(Key::W));
  EXPECT_FALSE(input.GetKey(Key::W));
  w.Step();
  EXPECT_FALSE(input.GetKeyUp(Key::W));
}

// Both events land in one frame, so down and up are both set while held is already false. A quick
// tap must not get lost just because it fits between two frames.
TEST_F(InputFrames, APressAndReleaseBetweenTwoFramesStillShowBoth) {
  input.PushKey(Key::Space, true);
  input.PushKey(Key::Space, false);
  input.PushPointerDown(1, {10, 10});
  input.PushPointerUp(1, {12, 10});
  w.Step();
  EXPECT_TRUE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKeyUp(Key::Space));
  EXPECT_FALSE(input.GetKey(Key::Space));
  const Pointer* p = input.GetPointer(1);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->down);
  EXPECT_TRUE(p->up);
  EXPECT_FALSE(p->held);
  EXPECT_EQ(p->position, Vec2(12, 10));
  w.Step();
  EXPECT_EQ(input.GetPointer(1), nullptr);
}

TEST_F(InputFrames, PointersTrackPressMovesAndReleaseAndTheMouseIsNoTouch) {
  // Moving the mouse without a press updates mousePosition but makes no entry in pointers().
  input.PushPointerMove(kMousePointer, {5, 5});  // hovering
  w.Step();
  EXPECT_TRUE(input.pointers().empty());
  EXPECT_EQ(input.mousePosition(), Vec2(5, 5));

  input.PushPointerDown(kMousePointer, {100, 200});
  input.PushPointerDown(1, {300, 300});
  input.PushPointerDown(2, {310, 300});
  w.Step();
  // The mouse is one of the three pointers but does not count as a touch.
  EXPECT_EQ(input.touchCount(), 2);
  ASSERT_EQ(input.pointers().size(), 3u);
  // Two moves in one frame add up: the delta runs from the last frame's (100, 200) to (120, 190),
  // which is (20, -10).
  input.PushPointerMove(kMousePointer, {110, 200});
  input.PushPointerMove(kMousePointer, {120, 190});
  w.Step();
  const Pointer* mouse = input.GetPointer(kMousePointer);
  ASSERT_NE(mouse, nullptr);
  EXPECT_FALSE(mouse->down);
  EXPECT_TRUE(mouse->held);
  EXPECT_EQ(mouse->position, Vec2(120, 190));
  EXPECT_EQ(mouse->delta, Vec2(20, -10));
  EXPECT_EQ(mouse->pressPosition, Vec2(100, 200));
  w.Step();
  EXPECT_EQ(input.GetPointer(kMousePointer)->delta, Vec2(0));
  input.PushPointerUp(1, {300, 300});
  w.Step();
  EXPECT_EQ(input.touchCount(), 1);
  // A released pointer stays in the list for one frame so that its up flag can be read; the next
  // step removes it.
  EXPECT_TRUE(input.GetPointer(1)->up);
  w.Step();
  EXPECT_EQ(input.GetPointer(1), nullptr);
  EXPECT_EQ(input.pointers().size(), 2u);
}

TEST_F(InputFrames, ScreenSizeHasAPortraitDefaultAndFollowsTheBackEnd) {
  EXPECT_EQ(input.screenSize(), Vec2(540, 960));
  // The new size can be read without a step, unlike keys and pointers.
  input.PushScreenSize(1280, 720);
  EXPECT_EQ(input.screenWidth(), 1280);
  EXPECT_EQ(input.screenHeight(), 720);
}

TEST_F(InputFrames, AScriptDrivesKeysAndPointersOverFrames) {
  auto script = std::make_shared<ScriptedInput>();
  // On the timeline, D is held from 0.5 to 1.5 s, the drag runs from 1.0 to 1.5 s, and the tap
  // comes at 2.0 s. The step counts below land on these times at 60 frames a second.
  script->HoldKey(0.5, Key::D, 1.0).Drag(1.0, 1, {100, 100}, {200, 300}, 0.5).Tap(2.0, kMousePointer, {50, 60});
  input.Play(script);
  // One frame short of 0.5 s, so the key must not be down yet.
  w.Step(29);
  EXPECT_FALSE(input.GetKey(Key::D));
  w.Step();  // 0.5 s
  EXPECT_TRUE(input.GetKeyDown(Key::D));
  w.Step(30);  // 1.0 s
  EXPECT_TRUE(input.GetKey(Key::D));
  const Pointer* p = input.GetPointer(1);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->down);
  EXPECT_NEAR(p->position.x, 100, 0.01f);
  EXPECT_NEAR(p->pressPosition.y, 100, 0);
  // 15 frames are 0.25 s of the 0.5 s drag, halfway from (100, 100) to (200, 300).
  w.Step(15);  // halfway through the drag
  p = input.GetPointer(1);
  EXPECT_NEAR(p->position.x, 150, 0.5f);
  EXPECT_NEAR(p->position.y, 200, 1.0f);
  EXPECT_GT(p->delta.x, 0);
  w.Step(15);  // 1.5 s
  p = input.GetPointer(1);
  EXPECT_TRUE(p->up);
  EXPECT_EQ(p->position, Vec2(200, 300));
  EXPECT_TRUE(input.GetKeyUp(Key::D));
  EXPECT_FALSE(script->finished());
  w.Step(30);  // 2.0 s
  const Pointer* tap = input.GetPointer(kMousePointer);
  ASSERT_NE(tap, nullptr);
  // A scripted tap presses and releases within the same frame.
  EXPECT_TRUE(tap->down && tap->up);
  EXPECT_TRUE(script->finished());
}

TEST_F(InputFrames, ScriptedJoystickDirectionReachesEveryJoystickForItsTime) {
  GameObject* go = World::Get().CreateObject("Joystick");
  auto* joystick = go->AddComponent<Joystick>();
  auto script = std::make_shared<ScriptedInput>();
  // The y of 2 is out of range and is clamped to 1, while x stays 0.3: the axes are limited one by
  // one, not scaled together.
  script->Joystick(0.25, {0.3f, 2.0f}, 0.5);
  input.Play(script);
  w.StepSeconds(0.25);
  EXPECT_EQ(joystick->Direction(), Vec2(0.3f, 1.0f));
  w.StepSeconds(0.5);
  EXPECT_EQ(joystick->Direction(), Vec2(0));
}

// Background at (200, 150), 100 px in radius.
class JoystickDrag : public ::testing::Test {
 protected:
  test::TestWorld w;
  // The initialiser calls World::Get(), so this has to stay declared after w.
  Joystick* joystick = World::Get().CreateObject("Joystick")->AddComponent<Joystick>();
  void SetUp() override {
    joystick->center = {200, 150};
    joystick->radius = 100;
  }
  // The direction is read before the release, because letting go centres the handle. Releasing at
  // the end leaves the joystick free for the next case.
  Vec2 DragTo(Vec2 p) {
    joystick->OnPointerDown(1, joystick->center);
    joystick->OnDrag(1, p);
    Vec2 d = joystick->Direction();
    joystick->OnPointerUp(1, p);
    return d;
  }
};

TEST_F(JoystickDrag, DirectionFollowsTheHandleWithinTheBackground) {
  struct Case {
    const char* what;
    Vec2 to;
    AxisOptions axes;
    float deadZone;
    Vec2 want;
  };
  // The direction is the offset from the centre over the radius: 50 px of 100 gives 0.5. Past the
  // rim it is cut to length 1, so (200, 200) becomes 0.707 on both axes. The dead zone only blanks
  // small values: 0.1 is under 0.2 and reads 0, while 0.3 stays 0.3 and is not stretched to start
  // from zero.
  const Case cases[] = {
      {"half right", {250, 150}, AxisOptions::Both, 0, {0.5f, 0}},
      {"slight", {200.5f, 150}, AxisOptions::Both, 0, {0.005f, 0}},
      {"past the rim", {200, -150}, AxisOptions::Both, 0, {0, -1}},
      {"diagonal past", {400, 350}, AxisOptions::Both, 0, {0.70710678f, 0.70710678f}},
      {"horizontal only", {250, 200}, AxisOptions::Horizontal, 0, {0.5f, 0}},
      {"vertical only", {250, 200}, AxisOptions::Vertical, 0, {0, 0.5f}},
      {"inside dead zone", {210, 150}, AxisOptions::Both, 0.2f, {0, 0}},
      {"beyond dead zone", {230, 150}, AxisOptions::Both, 0.2f, {0.3f, 0}},
  };
  for (const Case& c : cases) {
    joystick->axisOptions = c.axes;
    joystick->deadZone = c.deadZone;
    Vec2 d = DragTo(c.to);
    EXPECT_NEAR(d.x, c.want.x, 1e-5f) << c.what;
    EXPECT_NEAR(d.y, c.want.y, 1e-5f) << c.what;
  }
}

TEST_F(JoystickDrag, ReleaseCentresTheHandleAndOnlyThePressingPointerCounts) {
  // The press alone moves the handle to the finger; no drag is needed.
  joystick->OnPointerDown(1, {250, 150});
  EXPECT_EQ(joystick->Direction(), Vec2(0.5f, 0));
  EXPECT_EQ(joystick->handleOffset(), Vec2(50, 0));
  // Pointer 1 still holds the joystick, so pointer 2's press, drag and release must all leave the
  // direction alone.
  joystick->OnPointerDown(2, {150, 150});  // a second finger
  joystick->OnDrag(2, {100, 150});
  joystick->OnPointerUp(2, {100, 150});
  EXPECT_EQ(joystick->Direction(), Vec2(0.5f, 0));
  joystick->OnDrag(1, {200, 200});
  EXPECT_EQ(joystick->Direction(), Vec2(0, 0.5f));
  joystick->OnPointerUp(1, {200, 200});
  EXPECT_FALSE(joystick->dragging());
  EXPECT_EQ(joystick->Direction(), Vec2(0));
  EXPECT_EQ(joystick->handleOffset(), Vec2(0));

  joystick->OnPointerDown(3, {300, 150});
  joystick->gameObject().SetActive(false);
  EXPECT_EQ(joystick->Direction(), Vec2(0)) << "deactivation releases";
}

TEST_F(JoystickDrag, ScreenPointsConvertToTheBackgroundAndTheBotOverrides) {
  // The hit area is a square: (95, 95) off the centre is about 134 px away, beyond the radius, yet
  // inside. The second point is 105 px off along x and so outside.
  EXPECT_TRUE(joystick->Contains({295, 245}));
  EXPECT_FALSE(joystick->Contains({305, 150}));
  EXPECT_EQ(joystick->ScreenPointToLocal({250, 100}), Vec2(50, -50));
  joystick->SetBackgroundScreenPosition({400, 400});
  EXPECT_EQ(DragTo({400, 450}), Vec2(0, 0.5f));

  // Clamped per axis as well, from (-3, 0.25) to (-1, 0.25).
  joystick->SetOverride({-3, 0.25f});
  EXPECT_EQ(joystick->Direction(), Vec2(-1, 0.25f));
  // The press is hidden by the override but still tracked: once the override is cleared, (500 -
  // 400) / 100 = 1 shows on x.
  joystick->OnPointerDown(1, {500, 400});
  EXPECT_EQ(joystick->Direction(), Vec2(-1, 0.25f));
  joystick->ClearOverride();
  EXPECT_EQ(joystick->Direction(), Vec2(1, 0));
}

}  // namespace
}  // namespace by
