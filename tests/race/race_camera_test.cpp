// The race camera: the two guide points framing the stack, the fog receding with the camera, the camera
// staying put when the player falls, and the tester's hand-over of the controls.
#include <cmath>

#include "core/user_unit.h"
#include "platform/camera/target_group.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/data/render_settings.h"
#include "race/bridge_debug_helper.h"
#include "race/bridge_main_camera.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

constexpr float kBase = 2, kMaxHeight = 6, kFogScale = 2;

// The camera on the racer "Grey", whose stack is one block wide so that every block adds a layer.
std::string Camera(const std::string& target = "Grey") {
  return R"({"name": "RaceCamera", "components": [
      {"type": "VirtualCamera", "follow": ")" + target + R"(", "lookAt": ")" + target + R"(", "groupFramingSize": 0.5},
      {"type": "BridgeMainCamera", "baseSize": )" + std::to_string(kBase) + R"(, "maxHeight": )" + std::to_string(kMaxHeight) + R"(},
      {"type": "BridgeFogController", "heightScale": )" + std::to_string(kFogScale) + "}]}";
}

struct RaceCamera : RaceGround {
  BridgeMainCamera* camera = nullptr;

  void LoadCamera(const std::string& more = "") {
    RenderSettings::Get().fogStartDistance = 20;
    RenderSettings::Get().fogEndDistance = 60;
    Load(Racer("Grey", "Stone", {-8, 0, -8}) + "," + Camera() + more);
    camera = w.Find("RaceCamera")->GetComponent<BridgeMainCamera>();
    BackPackController* pack = Pack("Grey");
    pack->pickedRowWidth = pack->pickedRowHeight = 1;
    pack->IncreaseMaxBackpack(10);
  }
  float StackHeight() {
    BackPackController* pack = Pack("Grey");
    return pack->IsEmpty() ? 1 : pack->GetOffset(pack->Count() - 1).y - pack->GetOffset(0).y;
  }
  float Down() { return camera->PointDown()->transform().localPosition().y; }
  float Up() { return camera->PointUp()->transform().localPosition().y; }
};

TEST_F(RaceCamera, TheCameraFollowsAndLooksAtAGroupOfTheTwoPointsOnThePlayer) {
  LoadCamera();
  auto* cam = w.Find("RaceCamera")->GetComponent<VirtualCamera>();
  ASSERT_NE(camera->PointUp(), nullptr);
  GameObject* group = cam->lookAt.get();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(cam->follow.get(), group);
  EXPECT_EQ(group->transform().parent(), &w.Find("Grey")->transform());
  EXPECT_EQ(camera->PointDown()->transform().parent(), &w.Find("Grey")->transform());
  auto* members = group->GetComponent<CameraTargetGroup>();
  ASSERT_NE(members, nullptr);
  ASSERT_EQ(members->targets.size(), 2u);
  EXPECT_EQ(members->targets[0].target.get(), camera->PointDown());
  EXPECT_EQ(members->targets[0].radius, kBase);
  EXPECT_EQ(members->targets[1].target.get(), camera->PointUp());
  EXPECT_EQ(members->targets[1].radius, 1);
}

// Below baseSize the lower point stays at 1; each metre above lowers it by 0.3; a stack over maxHeight
// frames as maxHeight. The upper point stands a metre over the stack's top.
TEST_F(RaceCamera, ThePointsSettleWhereTheStackHeightPutsThem) {
  struct Case {
    int blocks;
    float down, up;  // expected local heights (h from the stack's slot offsets: 0.44 m a layer)
  } cases[] = {
      {0, 1, 2},                                      // an empty stack counts 1 m
      {5, 1, 1 + 4 * 0.44f},                          // 1.76 m, under baseSize
      {11, 1 - 0.3f * (10 * 0.44f - kBase), 1 + 10 * 0.44f},  // 4.4 m
      {40, 1 - 0.3f * (kMaxHeight - kBase), 1 + kMaxHeight},  // 17.16 m, capped
  };
  LoadCamera();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks);
    Pack("Grey")->DestroyAll();
    Give("Grey", "Stone", c.blocks);
    ASSERT_EQ(Pack("Grey")->Count(), c.blocks);
    if (c.blocks > 0) {
      ASSERT_NEAR(StackHeight(), 0.44f * (c.blocks - 1), 1e-4f) << "the slot offsets the cases assume";
    }
    w.StepSeconds(8);
    EXPECT_NEAR(Down(), c.down, 0.011f);
    EXPECT_NEAR(Up(), c.up, 0.011f);
    EXPECT_NEAR(camera->CurrentHeight(), Up(), 1e-6f);
  }
}

TEST_F(RaceCamera, ThePointsGlideOverAboutASecond) {
  LoadCamera();
  w.StepSeconds(8);
  Give("Grey", "Stone", 11);
  w.StepSeconds(0.25);
  float early = Up();
  EXPECT_GT(early, 2.05f);
  EXPECT_LT(early, 5.4f - 1) << "still on its way after a quarter second";
  w.StepSeconds(1);
  EXPECT_GT(Up(), early);
}

// The fog follows the camera height once it moved by 0.1 or more, from the distances the scene started with.
TEST_F(RaceCamera, TheFogRecedesWithTheCameraHeight) {
  LoadCamera();
  Give("Grey", "Stone", 11);
  w.StepSeconds(8);
  RenderSettings& look = RenderSettings::Get();
  EXPECT_NEAR(look.fogStartDistance, 20 + kFogScale * Up(), 0.1f * kFogScale);
  EXPECT_NEAR(look.fogEndDistance, 60 + kFogScale * Up(), 0.1f * kFogScale);
  const float start = look.fogStartDistance;
  const float last = (start - 20) / kFogScale;  // the height the fog last moved for
  Transform& up = camera->PointUp()->transform();
  up.SetLocalPosition({0, last + 0.09f, 0});
  w.Step();
  EXPECT_EQ(look.fogStartDistance, start) << "a change under 0.1 leaves the fog";
  up.SetLocalPosition({0, last + 3, 0});
  w.Step();
  EXPECT_NEAR(look.fogStartDistance, 20 + kFogScale * (last + 3), 1e-4f);
  EXPECT_NEAR(look.fogEndDistance, 60 + kFogScale * (last + 3), 1e-4f);
  World::Get().Destroy(w.Find("RaceCamera"));  // as the race's scene goes
  w.Step();
  EXPECT_EQ(look.fogStartDistance, 20) << "the scene's own fog comes back after the race";
  EXPECT_EQ(look.fogEndDistance, 60);
}

// A player falling into the death zone leaves the camera where it is: the points stay behind.
TEST_F(RaceCamera, AFallingPlayerLeavesTheCameraBehind) {
  LoadCamera(R"(, {"name": "Water", "position": [0, -6, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [100, 2, 100]},
      {"type": "BridgeRaceDeathZone", "virtualCamera": "RaceCamera", "restartPanel": "RestartPanel"}]},
      {"name": "RestartPanel", "active": false})");
  w.Find("Grey")->AddComponent<UserUnit>();
  w.StepSeconds(1);
  auto* cam = w.Find("RaceCamera")->GetComponent<VirtualCamera>();
  GameObject* group = cam->lookAt.get();
  ASSERT_NE(group, nullptr);
  w.Find("Grey")->transform().SetPosition({-8, -5.5f, -8});
  w.StepSeconds(1);
  Vec3 framed = group->transform().position();
  EXPECT_TRUE(w.Find("RestartPanel")->activeSelf()) << "the fall was seen";
  EXPECT_EQ(cam->lookAt.get(), group) << "still framing the group";
  EXPECT_EQ(group->transform().parent(), nullptr);
  EXPECT_EQ(camera->PointUp()->transform().parent(), nullptr);
  w.Find("Grey")->transform().SetPosition({20, -5.5f, 20});
  w.Step(3);
  EXPECT_EQ(group->transform().position(), framed) << "it no longer moves with the player";
}

// The key C hands the controls to the next racer, round to the first; the camera goes with them.
TEST_F(RaceCamera, TheDebugHelperHandsTheControlsOnWithTheKeyC) {
  Load(Racer("A", "Stone", {-8, 0, -8}) + "," + Racer("B", "Logs", {-4, 0, -8}) + "," + Racer("C", "Sand", {0, 0, -8}) +
       R"(, {"name": "DebugCamera", "components": [{"type": "VirtualCamera", "follow": "A", "lookAt": "A"}]},
       {"name": "Debug", "components": [{"type": "BridgeDebugHelper", "virtualCamera": "DebugCamera",
         "movements": ["A", "B", "C"]}]})");
  auto* debug = w.Find("Debug")->GetComponent<BridgeDebugHelper>();
  auto* cam = w.Find("DebugCamera")->GetComponent<VirtualCamera>();
  auto press = [&] {
    Input::Get().PushKey(Key::C, true);
    w.Step();
    Input::Get().PushKey(Key::C, false);
    w.Step();
  };
  for (const char* expected : {"B", "C", "A"}) {
    SCOPED_TRACE(expected);
    press();
    for (const char* racer : {"A", "B", "C"})
      EXPECT_EQ(Movement(racer)->ApplyUserControls(), std::string(racer) == expected) << racer;
    EXPECT_EQ(cam->follow.get(), w.Find(expected));
    EXPECT_EQ(cam->lookAt.get(), w.Find(expected));
  }
  EXPECT_EQ(debug->ControlledIndex(), 0);
  w.Step(5);
  EXPECT_EQ(debug->ControlledIndex(), 0) << "only a press hands on";
}

}  // namespace
}  // namespace by
