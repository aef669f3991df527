/*
 * Checks how a camera offset sent as remote text reaches the level's follow camera. The text is
 * put into the SDK's configuration, the controller parses it when initialization is announced, and
 * WorkWithCamera then writes the offset to a camera that follows the player. That order matters in
 * the tests: configuration first, announcement second, the scene and WorkWithCamera last. Number
 * parsing is covered on its own, then the choice of camera, malformed documents, and the same path
 * through the game's service registry. The SDK configuration is shared state, so the fixture
 * resets it around each test.
 */
#include <optional>

#include "core/game.h"
#include "platform/camera/camera_rig.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/registry.h"
#include "platform/render/data/camera.h"
#include "platform/sdk/sdk.h"
#include "core/remote_camera_controller.h"
#include "player_test_kit.h"

namespace by::test {
namespace {

struct FloatCase {
  const char* text;
  std::optional<float> value;
};

class InvariantFloat : public ::testing::TestWithParam<FloatCase> {};

// Presence is compared with ASSERT first, so the expected value is dereferenced only when both
// sides hold one. The text is printed on a mismatch, since the cases have no names.
TEST_P(InvariantFloat, ReadsOnlyWholeNumbersWithAPoint) {
  auto got = ParseInvariantFloat(GetParam().text);
  ASSERT_EQ(got.has_value(), GetParam().value.has_value()) << GetParam().text;
  if (got) {
    EXPECT_FLOAT_EQ(*got, *GetParam().value);
  }
}

// Surrounding spaces, one sign and an exponent are accepted, so "+3e1" gives 30. A decimal comma,
// trailing letters or a doubled sign reject the whole text instead of yielding the part before
// them. "1e40" is well formed but exceeds the largest float, about 3.4e38, and counts as no
// number.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvariantFloat,
    ::testing::Values(FloatCase{"1.5", 1.5f}, FloatCase{" -2 ", -2.0f}, FloatCase{"+3e1", 30.0f}, FloatCase{"7", 7.0f},
                      FloatCase{".25", 0.25f}, FloatCase{"", std::nullopt}, FloatCase{"  ", std::nullopt},
                      FloatCase{"1,5", std::nullopt}, FloatCase{"1.5x", std::nullopt}, FloatCase{"abc", std::nullopt},
                      FloatCase{"+-1", std::nullopt}, FloatCase{"--1", std::nullopt}, FloatCase{"nan", std::nullopt},
                      FloatCase{"inf", std::nullopt}, FloatCase{"1e40", std::nullopt}));

struct RemoteCameraTest : PlayerSceneTest {
  RemoteCameraController controller;
  // Reset runs before as well as after, so neither a configuration left by another test nor one
  // set here leaks across.
  void SetUp() override { Sdk::Reset(); }
  void TearDown() override { Sdk::Reset(); }
  void SetCameraData(const std::string& text) { Sdk::SetRemoteConfig({{"cameraData", text}}); }
  // The object must exist: the result of Find is dereferenced without a check, so a misspelt name
  // crashes instead of failing an expectation.
  VirtualCamera* Camera(const std::string& name) { return w.Find(name)->GetComponent<VirtualCamera>(); }
};

constexpr const char* kOffsetDoc = R"({"followOffsetX": "1.5", "followOffsetY": "12", "followOffsetZ": "-6.25"})";

// The level's cameras from the templates: once the remote offset is on the follow camera, the picture
// follows the walking character from that offset.
TEST_F(RemoteCameraTest, TheFollowCameraFilmsTheWalkingPlayerFromTheRemoteOffset) {
  SetCameraData(kOffsetDoc);
  controller.OnNuvoroInitialized();
  ASSERT_TRUE(controller.RemoteData());
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, 0}) +
       R"(, {"template": "Templates/Cameras/LevelCameras"})");
  controller.WorkWithCamera();
  ExpectNear(Camera("FollowCamera")->followOffset, {1.5f, 12, -6.25f}, 1e-6f);

  auto script = std::make_shared<ScriptedInput>();
  script->Joystick(0.5, {1, 0}, 1);
  Play(script);
  w.StepSeconds(3);  // walks 5 units to the right, then the camera's damping settles
  EXPECT_GT(feet().x, 4.5f);
  EXPECT_EQ(CameraRig::Get().liveCamera(), Camera("FollowCamera"));
  // The framing may move the camera back along the remote offset (to keep ground in view), never off it.
  Vec3 offset = Camera("FollowCamera")->followOffset;
  // Direction and length are checked separately: the normalized offsets must agree, while the
  // length may only grow from its configured value.
  ExpectNear(glm::normalize(offset), glm::normalize(Vec3(1.5f, 12, -6.25f)), 1e-4f);
  EXPECT_GE(glm::length(offset), glm::length(Vec3(1.5f, 12, -6.25f)) - 1e-4f);
  ExpectNear(by::Camera::main()->transform().position(), feet() + offset, 0.01f);
}

// Only the first camera in the scene that follows the player takes the offset.
TEST_F(RemoteCameraTest, OnlyTheFirstCameraFollowingThePlayerChanges) {
  SetCameraData(kOffsetDoc);
  controller.OnNuvoroInitialized();
  // The order of the objects is the point here. An inactive camera and one following somebody else
  // both come before "First", so taking simply the first camera in the list would fail.
  Load(R"({"name": "Farmer"}, {"name": "Player", "components": [{"type": "UserUnit"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "VirtualCamera", "follow": "Player"}]},
      {"name": "FarmerCam", "components": [{"type": "VirtualCamera", "follow": "Farmer", "followOffset": [0, 1, 0]}]},
      {"name": "First", "components": [{"type": "VirtualCamera", "follow": "Player", "followOffset": [0, 2, 0]}]},
      {"name": "Second", "components": [{"type": "VirtualCamera", "follow": "Player", "followOffset": [0, 3, 0]}]})");
  controller.WorkWithCamera();
  EXPECT_EQ(Camera("FarmerCam")->followOffset, Vec3(0, 1, 0));
  EXPECT_EQ(Camera("First")->followOffset, Vec3(1.5f, 12, -6.25f));
  EXPECT_EQ(Camera("Second")->followOffset, Vec3(0, 3, 0));
  // The inactive camera is reached by walking over the objects instead of by name. Its JSON gives
  // no followOffset, so the expected (0, 6, -8) is the component's default.
  World::Get().ForEachObject([](GameObject& go) {
    if (go.name == "Hidden") {
      EXPECT_EQ(go.GetComponent<VirtualCamera>()->followOffset, Vec3(0, 6, -8));
    }
    return true;
  });
}

// The scene loader creates WakingLevel from its type name, which leaves no way to hand it a
// controller, so it finds one through this pointer. It must be set before a scene with a
// WakingLevel loads, because Awake dereferences it.
RemoteCameraController* wakingController = nullptr;
// Asks for the remote offset when it wakes, as level controllers do, before the objects after it woke.
struct WakingLevel : Behaviour {
  void Awake() override { wakingController->WorkWithCamera(); }
};
BY_COMPONENT(WakingLevel);

TEST_F(RemoteCameraTest, ALevelWakingBeforeThePlayerAndItsCameraStillSetsTheOffset) {
  SetCameraData(kOffsetDoc);
  controller.OnNuvoroInitialized();
  wakingController = &controller;
  // The level is listed first and the player last, with the camera nested under a parent. The
  // offset must still arrive although WorkWithCamera is called just once, from Awake, before the
  // others woke.
  Load(R"({"name": "Level", "components": [{"type": "WakingLevel"}]},
      {"name": "Rig", "children": [{"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "Player"}]}]},
      {"name": "Player", "components": [{"type": "UserUnit"}]})");
  EXPECT_EQ(Camera("Follow")->followOffset, Vec3(1.5f, 12, -6.25f));
}

struct DocCase {
  const char* name;
  const char* cameraData;
  std::optional<Vec3> offset;  // none: the scene's offset stays
  // Must not be null, because the test reads its first character to tell whether an error is
  // expected.
  const char* error;           // the start of the logged error, or empty
};

// The scene fixture already supplies the test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class RemoteCameraDocs : public RemoteCameraTest, public ::testing::WithParamInterface<DocCase> {};

TEST_P(RemoteCameraDocs, ApplyTheOffsetOnlyFromThreeNumbers) {
  const DocCase& c = GetParam();
  SetCameraData(c.cameraData);
  controller.OnNuvoroInitialized();
  Load(R"({"name": "Player", "components": [{"type": "UserUnit"}]},
      {"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "Player", "followOffset": [0, 6, -8]}]})");
  controller.WorkWithCamera();
  EXPECT_EQ(Camera("Follow")->followOffset, c.offset.value_or(Vec3(0, 6, -8)));
  auto errors = Log::Errors();
  if (*c.error) {
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The parser's
    // own wording after the prefix is left open.
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
  } else {
    EXPECT_TRUE(errors.empty());
  }
}

// An offset is applied whole or not at all: with "1,5" for X, the valid Y and Z are dropped too.
// Empty text, a JSON null and the off switch are legitimate ways to send nothing and log no error,
// while broken JSON, an array or a missing number logs exactly one.
INSTANTIATE_TEST_SUITE_P(
    CameraData, RemoteCameraDocs,
    ::testing::Values(
        DocCase{"Offsets", kOffsetDoc, Vec3(1.5f, 12, -6.25f), ""},
        DocCase{"NumbersGivenAsNumbers", R"({"followOffsetX": 1, "followOffsetY": 2.5, "followOffsetZ": -3})",
                Vec3(1, 2.5f, -3), ""},
        DocCase{"Empty", "", std::nullopt, ""},
        DocCase{"JsonNull", "null", std::nullopt, ""},
        DocCase{"SwitchedOff",
                R"({"useRemoteCamera": false, "followOffsetX": "1", "followOffsetY": "2", "followOffsetZ": "3"})",
                std::nullopt, ""},
        DocCase{"Broken", "{\"followOffsetX\": ", std::nullopt, "RemoteCameraController: cameraData parse error: "},
        DocCase{"NotAnObject", "[1, 2, 3]", std::nullopt, "RemoteCameraController: cameraData parse error: "},
        DocCase{"MissingZ", R"({"followOffsetX": "1", "followOffsetY": "2"})", std::nullopt,
                "RemoteCameraController: cameraData needs three numbers"},
        DocCase{"DecimalComma", R"({"followOffsetX": "1,5", "followOffsetY": "2", "followOffsetZ": "3"})",
                std::nullopt, "RemoteCameraController: cameraData needs three numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

// The camera names no follow target and the scene has no player, so the valid offset stays unused,
// and this is not reported as an error.
TEST_F(RemoteCameraTest, NothingHappensWithoutAPlayer) {
  SetCameraData(kOffsetDoc);
  controller.OnNuvoroInitialized();
  Load(R"({"name": "Follow", "components": [{"type": "VirtualCamera", "followOffset": [0, 6, -8]}]})");
  controller.WorkWithCamera();
  EXPECT_EQ(Camera("Follow")->followOffset, Vec3(0, 6, -8));
  EXPECT_TRUE(Log::Errors().empty());
}

}  // namespace
}  // namespace by::test

namespace by::test {
namespace {

// The registry creates the service and hands it the remote record with the other services.
TEST_F(RemoteCameraTest, TheRegistryReadsTheDocumentAtTheRemoteFanOut) {
  SetCameraData(kOffsetDoc);
  Game::ResetForTests();
  Game::Init();
  // Init alone reads nothing even though the configuration is already set; the record appears only
  // after the announcement.
  EXPECT_FALSE(Game::RemoteCameraController().RemoteData());
  Game::OnNuvoroInitialized();
  ASSERT_TRUE(Game::RemoteCameraController().RemoteData());
  EXPECT_EQ(Game::RemoteCameraController().RemoteData()->FollowOffset(), Vec3(1.5f, 12, -6.25f));
  // The services are global, so they are dropped again for the tests that follow.
  Game::ResetForTests();
}

}  // namespace
}  // namespace by::test
