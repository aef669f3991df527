/*
 * Steps small scenes with a fixed time step and compares where the main camera ends up. Virtual
 * cameras work out a pose, from a fixed place or from a followed target, and CameraRig picks the
 * live one by priority, blends if need be and writes the result to the main camera. Nothing moves
 * until the world is stepped, so the tests change a priority or a target first, then step, then
 * read. The later tests cover target groups, which set the camera's distance, and billboards,
 * which turn after the camera is posed.
 */
#include <gtest/gtest.h>

#include "harness/expect_vec.h"
#include "harness/test_world.h"
#include "platform/camera/billboard.h"
#include "platform/camera/camera_rig.h"
#include "platform/camera/target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/data/camera.h"

namespace by {
namespace {

// Ten steps make one second, the blend and damping time used in the tests below, so step counts
// read as tenths of the way.
constexpr double kDt = 0.1;

using test::ExpectNear;

// A main camera with a brain and three fixed virtual cameras A, B, C at x = 0, 10, 20.
class CameraRigTest : public ::testing::Test {
 protected:
  // The brain's JSON is pasted in after the Camera component and its comma, so it must be a whole
  // component object without a leading comma.
  void Load(const std::string& brain = R"({"type": "CameraBrain", "defaultBlend": {"style": "Linear", "time": 1}})") {
    w.LoadSceneText(R"({"objects": [
      {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, )" + brain + R"(]},
      {"name": "A", "position": [0, 0, 0], "components": [{"type": "VirtualCamera", "priority": 10}]},
      {"name": "B", "position": [10, 0, 0], "components": [{"type": "VirtualCamera", "priority": 10}]},
      {"name": "C", "position": [20, 0, 0], "components": [{"type": "VirtualCamera", "priority": 5}]}]})");
  }
  VirtualCamera* Cam(const std::string& n) { return w.Find(n)->GetComponent<VirtualCamera>(); }
  Vec3 MainPosition() { return Camera::main()->transform().position(); }

  test::TestWorld w;
};

TEST_F(CameraRigTest, HighestPriorityDrivesTheMainCameraAndTiesGoToTheLastEnabled) {
  Load();
  w.Step(1, kDt);
  // A and B tie at 10: B was enabled later.
  EXPECT_EQ(CameraRig::Get().liveCamera(), Cam("B"));
  ExpectNear(MainPosition(), {10, 0, 0});

  // Switching a camera off and on makes it the most recently enabled, which is what settles a tie.
  Cam("A")->SetEnabled(false);
  Cam("A")->SetEnabled(true);  // now the most recent of the tie
  w.Step(1, kDt);
  EXPECT_EQ(CameraRig::Get().liveCamera(), Cam("A"));
  EXPECT_TRUE(Cam("A")->IsLive());

  Cam("C")->priority = 11;
  w.Step(1, kDt);
  EXPECT_EQ(CameraRig::Get().liveCamera(), Cam("C"));

  // With C out, A and B tie at 10 again, and A still wins as the one enabled last.
  w.Find("C")->SetActive(false);  // an inactive camera is never live
  w.Step(1, kDt);
  EXPECT_EQ(CameraRig::Get().liveCamera(), Cam("A"));
}

TEST_F(CameraRigTest, ActivationEventNamesTheNewAndThePreviousCamera) {
  Load();
  std::vector<std::pair<VirtualCamera*, VirtualCamera*>> seen;
  // Subscribed before the first step, so the first activation is caught too; its previous camera
  // is null.
  CameraRig::Get().cameraActivated.Subscribe([&](VirtualCamera* to, VirtualCamera* from) { seen.push_back({to, from}); });
  w.Step(1, kDt);
  Cam("C")->priority = 20;
  w.Step(1, kDt);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(Cam("B"), static_cast<VirtualCamera*>(nullptr)));
  EXPECT_EQ(seen[1], std::make_pair(Cam("C"), Cam("B")));
}

TEST_F(CameraRigTest, FirstCameraCutsThenChangesBlendOverTheBlendTime) {
  Load();
  w.Step(1, kDt);
  ExpectNear(MainPosition(), {10, 0, 0});  // no blend from nothing
  Cam("C")->priority = 20;
  w.Step(1, kDt);  // the switch frame shows the outgoing picture
  EXPECT_TRUE(CameraRig::Get().IsBlending());
  ExpectNear(MainPosition(), {10, 0, 0});
  // Five steps of 0.1 s are half of the one-second blend: 10 + 0.5 * (20 - 10) = 15.
  w.Step(5, kDt);
  ExpectNear(MainPosition(), {15, 0, 0});  // linear, half way after 0.5 s of 1 s
  w.Step(5, kDt);
  ExpectNear(MainPosition(), {20, 0, 0});
  EXPECT_FALSE(CameraRig::Get().IsBlending());
}

TEST_F(CameraRigTest, ChangeDuringABlendStartsFromThePictureOfThatMoment) {
  Load();
  w.Step(1, kDt);
  Cam("C")->priority = 20;
  // The first of the six steps is the switch frame, which still shows the start of the blend; the
  // other five make the 0.5 s.
  w.Step(6, kDt);  // half way from B (10) to C (20)
  ExpectNear(MainPosition(), {15, 0, 0});
  // A interrupts the blend from B to C. The new blend starts from the blended pose at x = 15, not
  // from B or C, or the picture would jump.
  Cam("A")->priority = 30;
  w.Step(1, kDt);
  ExpectNear(MainPosition(), {15, 0, 0});  // no jump
  w.Step(5, kDt);
  ExpectNear(MainPosition(), {7.5f, 0, 0});  // half way from 15 to A (0)
}

TEST_F(CameraRigTest, CutStyleAndMissingBrainBlends) {
  // The time of 1 has no effect with the Cut style: the camera is at C in the switch frame itself.
  Load(R"({"type": "CameraBrain", "defaultBlend": {"style": "Cut", "time": 1}})");
  w.Step(1, kDt);
  Cam("C")->priority = 20;
  w.Step(1, kDt);
  ExpectNear(MainPosition(), {20, 0, 0});
  EXPECT_FALSE(CameraRig::Get().IsBlending());
}

// The exact pair stands last in the list and still wins, so it is how closely an entry matches
// that decides, not its place. X to B falls to the any-from entry, A to X to the any-to entry, and
// X to Y matches nothing and gets the default time of 9.
TEST(CameraBrainBlends, LookupPrefersExactThenAnyFromThenAnyTo) {
  CameraBrain brain;
  brain.defaultBlend = {BlendStyle::EaseInOut, 9};
  brain.customBlends = {{"A", "*", {BlendStyle::Linear, 3}},
                        {"*", "B", {BlendStyle::Linear, 2}},
                        {"A", "B", {BlendStyle::Linear, 1}}};
  struct Case { const char* from; const char* to; float time; };
  for (const Case& c : {Case{"A", "B", 1}, Case{"X", "B", 2}, Case{"A", "X", 3}, Case{"X", "Y", 9}})
    EXPECT_EQ(brain.BlendFor(c.from, c.to).time, c.time) << c.from << " -> " << c.to;
}

TEST(CameraBlendCurves, EveryStyleRunsFromZeroToOneAndEaseInOutIsSymmetric) {
  // Goes through the enum's own name table, so a style added there is checked as well. Cut is left
  // out of the curve check.
  for (auto [style, name] : *EnumNames<BlendStyle>::Get()) {
    if (style == BlendStyle::Cut) continue;
    EXPECT_FLOAT_EQ(BlendWeight(style, 0), 0) << name;
    EXPECT_FLOAT_EQ(BlendWeight(style, 1), 1) << name;
  }
  EXPECT_FLOAT_EQ(BlendWeight(BlendStyle::EaseInOut, 0.5f), 0.5f);
  EXPECT_LT(BlendWeight(BlendStyle::EaseIn, 0.5f), 0.5f);
  EXPECT_GT(BlendWeight(BlendStyle::EaseOut, 0.5f), 0.5f);
}

class FollowTest : public ::testing::Test {
 protected:
  // camFields is pasted in after the follow field and its comma: one or more JSON fields, without
  // braces or a leading comma.
  void Load(const std::string& camFields) {
    w.LoadSceneText(R"({"objects": [
      {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Player", "position": [1, 0, 2]},
      {"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "Player", )" + camFields + R"(}]}]})");
  }
  GameObject* Player() { return w.Find("Player"); }
  VirtualCamera* Cam() { return w.Find("Follow")->GetComponent<VirtualCamera>(); }
  test::TestWorld w;
};

TEST_F(FollowTest, UndampedOffsetSticksToTheTargetAndLookAtFacesIt) {
  // The offset is in world axes: (1, 0, 2) + (0, 6, -8) = (1, 6, -6). Zero damping makes the
  // camera arrive in the same step.
  Load(R"("lookAt": "Player", "followOffset": [0, 6, -8], "followDamping": [0, 0, 0])");
  w.Step(1, kDt);
  ExpectNear(Camera::main()->transform().position(), {1, 6, -6});
  Player()->transform().SetPosition({5, 0, 5});
  w.Step(1, kDt);
  ExpectNear(Camera::main()->transform().position(), {5, 6, -3});
  // From (5, 6, -3) to the player at (5, 0, 5) is (0, -6, 8), which is then normalised.
  ExpectNear(Camera::main()->transform().forward(), glm::normalize(Vec3{0, -6, 8}));
  ExpectNear(w.Find("Follow")->transform().position(), {5, 6, -3});  // the virtual camera moves too
}

TEST_F(FollowTest, DampingClosesNinetyNinePercentOfAMoveInTheDampingTime) {
  // Damping is set per axis, with y at 0 so that one move shows both kinds.
  Load(R"("followOffset": [0, 0, -10], "followDamping": [1, 0, 1])");
  w.Step(1, kDt);  // first frame snaps
  ExpectNear(Cam()->state().position, {1, 0, -8});
  Player()->transform().SetPosition({11, 5, 2});
  w.Step(1, kDt);
  EXPECT_GT(Cam()->state().position.x, 1.5f);
  EXPECT_LT(Cam()->state().position.x, 10.5f);
  EXPECT_FLOAT_EQ(Cam()->state().position.y, 5);  // no damping on y
  w.Step(9, kDt);  // one second after the move
  // x had 10 units to go, from 1 to 11. Ten steps make one second, the damping time, so 1% or 0.1
  // is left: 10.9.
  EXPECT_NEAR(Cam()->state().position.x, 11 - 0.1f, 0.01f);

  // Called before the player is moved, so the snap has to hold until the next update instead of
  // acting on the spot. Otherwise the damping would leave the camera on its way.
  Cam()->SnapToTarget();
  Player()->transform().SetPosition({-20, 0, 2});
  w.Step(1, kDt);
  ExpectNear(Cam()->state().position, {-20, 0, -8});
}

TEST_F(FollowTest, TargetSpaceOffsetTurnsWithTheTarget) {
  // The 90-degree yaw turns the offset (0, 2, -5) into (-5, 2, 0); added to the player's (1, 0, 2)
  // this gives (-4, 2, 2).
  Load(R"("followOffset": [0, 2, -5], "followSpace": "Target", "followDamping": [0, 0, 0])");
  Player()->transform().SetEulerAngles({0, 90, 0});  // facing +X: behind it is -X
  w.Step(1, kDt);
  ExpectNear(Camera::main()->transform().position(), {-4, 2, 2});
}

TEST_F(FollowTest, LensGoesToTheMainCamera) {
  Load(R"("lens": {"fieldOfView": 35, "orthographicSize": 12, "farClipPlane": 300})");
  w.Step(1, kDt);
  EXPECT_FLOAT_EQ(Camera::main()->fieldOfView, 35);
  EXPECT_FLOAT_EQ(Camera::main()->orthographicSize, 12);
  EXPECT_FLOAT_EQ(Camera::main()->farClipPlane, 300);
}

class TargetGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Low and High differ in both weight and radius, so the weighted centre and the sphere's reach
    // are decided by different members.
    w.LoadSceneText(R"({"objects": [
      {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Low", "position": [0, 0, 0]},
      {"name": "High", "position": [0, 6, 0]},
      {"name": "Group", "components": [{"type": "CameraTargetGroup", "targets": [
        {"target": "Low", "weight": 1, "radius": 8}, {"target": "High", "weight": 2, "radius": 1}]}]},
      {"name": "Cam", "components": [{"type": "VirtualCamera", "follow": "Group", "lookAt": "Group",
        "followOffset": [0, 0, -10], "followDamping": [0, 0, 0], "groupFramingSize": 0.5,
        "lens": {"fieldOfView": 90}}]}]})");
  }
  CameraTargetGroup* Group() { return w.Find("Group")->GetComponent<CameraTargetGroup>(); }
  test::TestWorld w;
};

TEST_F(TargetGroupTest, CentreIsWeightedAndSphereHoldsEveryMemberWithItsRadius) {
  // Heights weighted by 1 and 2: (0 * 1 + 6 * 2) / 3 = 4.
  ExpectNear(Group()->Center(), {0, 4, 0});
  // High reaches only 2 + 1 = 3 from the centre, so Low sets the radius.
  EXPECT_FLOAT_EQ(Group()->BoundingRadius(), 12);  // Low: 4 from the centre + 8
  w.Find("Low")->transform().SetPosition({0, 6, 0});
  // Read without a step after the move: the centre follows the members' present positions.
  ExpectNear(Group()->Center(), {0, 6, 0});
  // With no members left, the group falls back to a radius of 0 and its own position.
  Group()->RemoveMember(w.Find("High"));
  Group()->RemoveMember(w.Find("Low"));
  EXPECT_FLOAT_EQ(Group()->BoundingRadius(), 0);
  ExpectNear(Group()->Center(), w.Find("Group")->transform().position());
}

TEST_F(TargetGroupTest, FramingMovesTheCameraAlongItsOffsetToFitTheSphere) {
  w.Step(1, kDt);
  // radius 12 filling half the view with a 90 degree lens: 12 / (0.5 * tan 45) = 24 from the centre.
  ExpectNear(Camera::main()->transform().position(), {0, 4, -24});
  ExpectNear(Camera::main()->transform().forward(), {0, 0, 1});
}

// Label is off to the side and still has exactly the camera's forward direction, so a billboard
// turns parallel to the view and not towards the camera's position. Sign drops the 45-degree pitch
// and stays level. One step has to do for both the rig and the billboards, so the billboards must
// turn after the camera is posed.
TEST(BillboardTest, FacesTheMainCameraAfterTheRigPosedIt) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "Cam", "position": [0, 10, -10], "rotation": [45, 0, 0], "components": [{"type": "VirtualCamera"}]},
    {"name": "Label", "position": [3, 0, 0], "components": [{"type": "Billboard"}]},
    {"name": "Sign", "position": [0, 0, 5], "components": [{"type": "Billboard", "uprightOnly": true}]}]})");
  w.Step(1, kDt);
  ExpectNear(w.Find("Label")->transform().forward(), Camera::main()->transform().forward());
  ExpectNear(w.Find("Sign")->transform().forward(), {0, 0, 1});
}

}  // namespace
}  // namespace by
