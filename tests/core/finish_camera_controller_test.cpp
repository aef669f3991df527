/*
 * Drives the finish camera through a finished level and measures the angles it leaves on its pivot
 * and on the camera origin beneath it. The fixture loads a scene with a level controller and a
 * pivot under a building, then steps one frame before each test begins. Tests call Finish first,
 * since the pivot does not turn before that, and then step time or play a scripted drag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/finish_camera_controller.h"
#include "core/in_game_controller.h"
#include "flow_fixture.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"

namespace by {
namespace {

class FinishCamera : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    SetSequence({{"A1"}}, {"E1"});
    StartGame();
    w.LoadSceneText(R"({"objects": [
      {"name": "Controller", "components": [{"type": "InGameController"}]},
      {"name": "Building", "children": [
        {"name": "Pivot", "components": [{"type": "FinishCameraController", "invisibleCameraOrigin": "Origin"}],
         "children": [{"name": "Origin", "rotation": [20, 0, 0]}]}]}]})", "A1");
    pivot = &World::Get().FindObjectOfType<FinishCameraController>()->transform();
    origin = pivot->children()[0];
    w.Step();
  }
  float Yaw() { return pivot->eulerAngles().y; }
  // Maps angles above 180 to negative ones, so 350 reads as -10 and a limit can be compared
  // directly.
  float Pitch() {
    float x = origin->localEulerAngles().x;
    return x > 180 ? x - 360 : x;
  }
  void Drag(Vec2 by, double seconds) {
    auto script = std::make_shared<ScriptedInput>();
    script->Drag(0, kMousePointer, {200, 400}, Vec2(200, 400) + by, seconds);
    Input::Get().Play(script);
  }
  void Finish() { World::Get().FindObjectOfType<InGameController>()->FinishLevel(); }

  Transform* pivot = nullptr;
  Transform* origin = nullptr;
};

TEST_F(FinishCamera, StaysStillUntilTheLevelFinishesThenLeavesItsParentAndTurnsByItself) {
  w.Step(30);
  EXPECT_FLOAT_EQ(Yaw(), 0);
  EXPECT_NE(pivot->parent(), nullptr);
  Finish();
  EXPECT_EQ(pivot->parent(), nullptr);
  w.Step(10);
  // Ten frames at 0.05 units and 3 degrees per unit make 1.5 degrees.
  EXPECT_NEAR(Yaw(), 10 * 0.05f * 3, 1e-3);
}

TEST_F(FinishCamera, DraggingTurnsItAndLocksTheAutomaticTurnForTwoSecondsAfterTheLastTouch) {
  Finish();
  w.Step();
  float before = Yaw();
  Drag({200, 0}, 0.5);
  w.StepSeconds(0.6);
  float afterDrag = Yaw();
  // 200 pixels at 10 pixels per unit and 3 degrees per unit, whatever the frames.
  EXPECT_NEAR(afterDrag - before, 60, 3);
  // The drag ended 0.1 s before the previous step did, so this reaches about 1.9 s after the last
  // touch, just inside the lock; the next 0.4 s passes its end.
  w.StepSeconds(1.8);
  EXPECT_NEAR(Yaw(), afterDrag, 1e-3);
  w.StepSeconds(0.4);
  EXPECT_GT(Yaw(), afterDrag + 0.1f);
}

TEST_F(FinishCamera, TheVerticalAngleIsKeptWithinItsLimitsAndEasesBackToRest) {
  Finish();
  w.Step();
  Drag({0, -2000}, 0.5);
  w.StepSeconds(0.6);
  EXPECT_NEAR(Pitch(), 80, 0.5);
  w.StepSeconds(12);
  // Rest is the 20 degrees the scene gives the origin.
  EXPECT_NEAR(Pitch(), 20, 1);
}

}  // namespace
}  // namespace by
