#include <cmath>

#include "player/input_info.h"
#include "player/rotation_camera.h"
#include "player_test_kit.h"

namespace by::test {
namespace {

using Mode = RotationCamera::RotationMode;

// A 540 x 960 screen; the camera orbits the origin from 10 units south, looking north. The usable area
// is x 54 ... 486, y 96 ... 864; automatic turning starts half way from the centre to the side.
struct OrbitTest : ::testing::Test {
  TestWorld w;
  RotationCamera* orbit = nullptr;
  static constexpr Vec2 kEdgePoint{459, 480};  // 0.7 of the half width right of the centre

  void LoadOrbit(Mode mode, const std::string& targetTag = "Untagged") {
    Input::Get().PushScreenSize(540, 960);
    w.AddFile("Configs/TestOrbit.json", R"({"type": "RotationCameraSettings", "rotationPoint": [0, 0, 0],
        "rotationSpeed": [60, 30], "screenInnerEdge": [0.5, 0.5], "screenOuterEdge": [0.9, 0.9],
        "clampRotationX": [-10, 80], "manualModeSpeed": [300, 300]})");
    // The target sits where a press at kEdgePoint looks.
    w.LoadSceneText(R"({"objects": [
        {"name": "Target", "tag": ")" + targetTag + R"(", "position": [2.27, 0, 0],
         "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
          {"type": "Camera", "fieldOfView": 60},
          {"type": "RotationCamera", "mode": ")" + std::string(ModeName(mode)) + R"(",
           "rotationCameraSettings": "Configs/TestOrbit", "skipTags": ["Skip"]}]}]})");
    orbit = w.Find("Main Camera")->GetComponent<RotationCamera>();
    w.Step();
  }
  static const char* ModeName(Mode m) {
    return m == Mode::Auto ? "Auto" : m == Mode::Manual ? "Manual" : "AutoOnHitAndManual";
  }
  Transform& cam() { return orbit->transform(); }
  float Yaw() { return DeltaAngle(0, cam().eulerAngles().y); }
  float Pitch() { return DeltaAngle(0, cam().eulerAngles().x); }
  // The camera stays on its orbit: 10 units from the centre, looking at it.
  void ExpectOnOrbit() {
    EXPECT_NEAR(glm::length(cam().position()), 10, 1e-3f);
    ExpectNear(glm::normalize(-cam().position()), cam().forward(), 1e-4f);
  }
  void Down(Vec2 p, int id = 1) { Input::Get().PushPointerDown(id, p); }
  void MoveTo(Vec2 p, int id = 1) { Input::Get().PushPointerMove(id, p); }
  void Up(Vec2 p, int id = 1) { Input::Get().PushPointerUp(id, p); }
};

TEST_F(OrbitTest, DraggingTurnsByHandWithinThePitchLimits) {
  LoadOrbit(Mode::Manual);
  Down({200, 300});
  w.Step();
  EXPECT_TRUE(orbit->IsInManualMode());
  MoveTo({254, 300});  // a tenth of the width: 30 degrees
  w.Step();
  EXPECT_NEAR(Yaw(), 30, 1e-3f);
  EXPECT_NEAR(Pitch(), 0, 1e-3f);
  ExpectOnOrbit();
  MoveTo({254, 204});  // a tenth of the height down: 30 degrees more pitch, looking down from above
  w.Step();
  EXPECT_NEAR(Pitch(), 30, 1e-3f);
  MoveTo({254, 80});  // below the usable area: no turn
  w.Step();
  EXPECT_NEAR(Pitch(), 30, 1e-3f);
  MoveTo({254, 300});
  w.Step();
  EXPECT_NEAR(Pitch(), -10, 1e-3f);  // clamped at the lower limit
  EXPECT_NEAR(Yaw(), 30, 1e-3f);
  ExpectOnOrbit();

  orbit->AllowUserRotation = false;
  MoveTo({400, 500});
  w.Step();
  EXPECT_NEAR(Yaw(), 30, 1e-3f);
  Up({400, 500});
  w.Step();
  EXPECT_FALSE(orbit->IsRotating());
}

struct ModeCase {
  const char* name;
  Mode mode;
  bool pressHits;
  bool holdTurns;  // resting near the edge turns the camera on its own
  bool dragTurns;  // dragging turns it by hand
};

class OrbitModes : public OrbitTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OrbitModes, HoldingAndDraggingTurnAsTheModeSays) {
  const ModeCase& c = GetParam();
  LoadOrbit(c.mode, c.pressHits ? "Untagged" : "Skip");
  Down(kEdgePoint);
  w.Step();
  ASSERT_TRUE(orbit->IsRotating());
  EXPECT_EQ(orbit->hasHit(), c.pressHits);
  w.StepSeconds(0.5);
  // At 0.7 of the half width, half way from the inner to the outer edge: half of 60 degrees a second,
  // to the left of a pointer on the right.
  EXPECT_NEAR(Yaw(), c.holdTurns ? -15 : 0, c.holdTurns ? 0.6f : 1e-4f);
  float before = Yaw();
  MoveTo(kEdgePoint + Vec2(27, 0));  // a twentieth of the width: 15 degrees by hand
  w.Step();
  EXPECT_NEAR(Yaw() - before, c.dragTurns ? 15 : 0, c.holdTurns ? 0.75f : 1e-3f);
  ExpectOnOrbit();
  Up(kEdgePoint + Vec2(27, 0));
  w.Step();
  before = Yaw();
  w.StepSeconds(0.5);
  EXPECT_NEAR(Yaw(), before, 1e-4f);  // released: nothing more
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OrbitModes,
    ::testing::Values(ModeCase{"Auto", Mode::Auto, false, true, false},
                      ModeCase{"AutoOnAHit", Mode::Auto, true, true, false},
                      ModeCase{"Manual", Mode::Manual, false, false, true},
                      ModeCase{"ManualOnAHit", Mode::Manual, true, false, false},
                      ModeCase{"MixedOnAHit", Mode::AutoOnHitAndManual, true, true, false},
                      ModeCase{"MixedOffAHit", Mode::AutoOnHitAndManual, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrbitTest, APressOutsideTheUsableAreaStartsNothing) {
  LoadOrbit(Mode::Auto);
  Down({20, 480});
  w.Step();
  EXPECT_FALSE(orbit->IsRotating());
  MoveTo(kEdgePoint);  // dragged in: still not followed
  w.StepSeconds(0.5);
  EXPECT_FALSE(orbit->IsRotating());
  EXPECT_NEAR(Yaw(), 0, 1e-4f);
}

// A tap that begins and ends between two frames leaves nothing behind to keep turning.
TEST_F(OrbitTest, ATapWithinOneFrameIsReleasedAtOnce) {
  LoadOrbit(Mode::Auto);
  Down(kEdgePoint);
  Up(kEdgePoint);
  w.Step();
  EXPECT_FALSE(orbit->IsRotating());
  w.StepSeconds(0.5);
  EXPECT_NEAR(Yaw(), 0, 1e-4f);
}

// Turning back takes a quarter turn per second, and input waits until it is done.
TEST_F(OrbitTest, TurnsBackToItsStartIgnoringInputMeanwhile) {
  LoadOrbit(Mode::Manual);
  Down({200, 300});
  w.Step();
  MoveTo({254, 204});  // 30 degrees of yaw and of pitch
  w.Step();
  Up({254, 204});
  w.Step();
  ASSERT_NEAR(Yaw(), 30, 1e-3f);
  float angle = Angle(cam().rotation(), kIdentity);

  orbit->RotateToStartPosition();
  EXPECT_TRUE(orbit->StopUpdateCamera());
  Down({200, 300});
  w.Step();
  MoveTo({400, 300});
  w.Step();
  EXPECT_FALSE(orbit->IsRotating());
  int frames = 0;
  while (orbit->StopUpdateCamera() && frames < 600) {
    w.Step();
    ++frames;
    ExpectOnOrbit();
  }
  EXPECT_NEAR((frames + 3) / 60.0, angle / 90, 2.0 / 60);
  EXPECT_LT(Angle(cam().rotation(), kIdentity), 0.1f);
  ExpectNear(cam().position(), {0, 0, -10}, 1e-3f);
  Up({400, 300});
  w.Step();
  Down({200, 300});
  w.Step();
  EXPECT_TRUE(orbit->IsRotating());
}

TEST(InputInfo, ReadsTouchesFirstAndTheMouseWithoutThem) {
  TestWorld w;
  Input& input = Input::Get();
  w.Step();
  ASSERT_EQ(InputInfo::GetAll().size(), 1u);
  EXPECT_FALSE(InputInfo::GetAll()[0].InputAnyValue());
  EXPECT_TRUE(InputInfo::GetTouches().empty());
  EXPECT_FALSE(InputInfo::GetAnyFirst().InputAnyValue());

  input.PushPointerDown(kMousePointer, {10, 20});
  w.Step();
  InputInfo mouse = InputInfo::GetAnyFirst();
  EXPECT_EQ(mouse.Id, 0);
  EXPECT_EQ(mouse.InputPosition, Vec2(10, 20));
  EXPECT_TRUE(mouse.InputDounValue);

  input.PushPointerDown(2, {100, 200});
  w.Step();
  InputInfo touch = InputInfo::GetAnyFirst();
  EXPECT_EQ(touch.Id, 2);
  EXPECT_TRUE(touch.InputDounValue);
  EXPECT_FALSE(touch.InputHoldValue);
  EXPECT_TRUE(InputInfo::GetPc().InputHoldValue);
  w.Step();
  touch = InputInfo::GetAnyFirst();
  EXPECT_FALSE(touch.InputDounValue);
  EXPECT_TRUE(touch.InputHoldValue);  // stayed still
  input.PushPointerUp(2, {110, 200});
  input.PushPointerUp(kMousePointer, {10, 20});
  w.Step();
  touch = InputInfo::GetAnyFirst();
  EXPECT_TRUE(touch.InputUpValue);
  EXPECT_FALSE(touch.InputHoldValue);
  EXPECT_EQ(touch.InputPosition, Vec2(110, 200));
  EXPECT_TRUE(InputInfo::GetPc().InputUpValue);
}

}  // namespace
}  // namespace by::test
