/*
 * Checks that a camera zone takes over the picture while the player stands in its trigger and
 * hides the backpack counter for that time. The tests load a scene, steer the player with a
 * scripted joystick, then compare the zone camera's priority, the rig's live camera and the calls
 * counted by RecordingPanel. LoadZone must come before a walk, as it sets the panel pointer and
 * lets the player land. A one-second walk covers about 5 units, so the first ends at the zone's
 * centre and the second beyond its far side.
 */
#include "platform/camera/camera_rig.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/registry.h"
#include "player/back_pack_panel_switch.h"
#include "player/camera_zone.h"
#include "player_test_kit.h"

namespace by::test {

// Counts what the zones ask of the backpack counter.
struct RecordingPanel : Behaviour, IBackPackPanelSwitch {
  int shown = 0;
  int hidden = 0;
  void ShowForcefully() override { ++shown; }
  void HideForcefully() override { ++hidden; }
};
BY_COMPONENT(RecordingPanel);

namespace {

struct CameraZoneTest : PlayerSceneTest {
  // The zone's trigger spans x and z in -3 ... 3; the player starts 5 units south of its centre.
  void LoadZone(const std::string& extra = "") {
    Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, -5}) +
         R"(, {"template": "Templates/Cameras/LevelCameras"}, {"template": "Templates/Cameras/CameraZone"},
            {"name": "UI", "active": false, "components": [{"type": "RecordingPanel"}]})" + extra);
    // The message is built only on failure, so the first error is not read from an empty list.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];  // the camera templates build cleanly
    panel = FindPanel();
    Settle();
  }
  // The UI object is loaded inactive, so the search has to include inactive objects.
  RecordingPanel* FindPanel() { return World::Get().FindObjectOfType<RecordingPanel>(true); }
  void Walk(Vec2 direction, double seconds) {
    auto script = std::make_shared<ScriptedInput>();
    script->Joystick(0, direction, seconds);
    Play(script);
    // The extra 0.1 s runs past the end of the input, so the caller checks a player who has
    // stopped.
    w.StepSeconds(seconds + 0.1);
  }
  VirtualCamera* Camera(const std::string& name) { return w.Find(name)->GetComponent<VirtualCamera>(); }
  VirtualCamera* Live() { return CameraRig::Get().liveCamera(); }
  RecordingPanel* panel = nullptr;
};

TEST_F(CameraZoneTest, ThePlayerInsideIsFilmedByTheZoneCameraWithoutTheBackpackCounter) {
  LoadZone();
  EXPECT_EQ(Live(), Camera("FollowCamera"));

  Walk({0, 1}, 1);  // to the zone's centre
  EXPECT_EQ(Camera("ZoneCamera")->priority, 20);
  EXPECT_EQ(Live(), Camera("ZoneCamera"));
  EXPECT_EQ(panel->hidden, 1);
  EXPECT_EQ(panel->shown, 0);

  Walk({0, 1}, 1);  // out at the far side
  EXPECT_EQ(Camera("ZoneCamera")->priority, 0);
  EXPECT_EQ(Live(), Camera("FollowCamera"));
  EXPECT_EQ(panel->shown, 1);
  // Still 1 from the way in: leaving must not hide the counter again.
  EXPECT_EQ(panel->hidden, 1);
}

// Farmers and animals carry no UserUnit: their coming and going changes nothing.
TEST_F(CameraZoneTest, OtherUnitsChangeNothing) {
  LoadZone(R"(, {"name": "Farmer", "position": [8, 0.05, 8], "components": [{"type": "CharacterController",
               "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}]})");
  GameObject* farmer = w.Find("Farmer");
  farmer->transform().SetPosition({0, 0.05f, 0});
  w.Step(3);
  EXPECT_EQ(Camera("ZoneCamera")->priority, 0);
  farmer->transform().SetPosition({8, 0.05f, 8});
  w.Step(3);
  // Both counts only grow, so a sum of 0 proves that neither call was made.
  EXPECT_EQ(panel->hidden + panel->shown, 0);
  EXPECT_EQ(Live(), Camera("FollowCamera"));
}

// A zone switched off under the player hands the picture back at once.
TEST_F(CameraZoneTest, SwitchingTheZoneOffWhileInsideHandsThePictureBack) {
  LoadZone();
  Walk({0, 1}, 1);
  auto* zone = w.Find("CameraZone")->GetComponent<CameraZone>();
  ASSERT_TRUE(zone->playerInside());
  zone->SetEnabled(false);
  EXPECT_FALSE(zone->playerInside());
  EXPECT_EQ(Camera("ZoneCamera")->priority, 0);
  EXPECT_EQ(panel->shown, 1);
  // Priority and panel change within SetEnabled itself, but the rig gets one step to choose its
  // live camera.
  w.Step();
  EXPECT_EQ(Live(), Camera("FollowCamera"));
  // Walking out later reports nothing more.
  Walk({0, 1}, 1);
  EXPECT_EQ(panel->shown, 1);
}

TEST_F(CameraZoneTest, ItsCameraStartsAtPriorityZeroAndAZoneWithoutACameraDoesNothing) {
  Load(Level() + "," + kJoystick + "," + Floor() + "," + Player({0, 0.05f, -5}) + R"(,
      {"name": "UI", "components": [{"type": "RecordingPanel"}]},
      {"name": "Eager", "components": [{"type": "VirtualCamera", "priority": 30}]},
      {"name": "Zone", "components": [{"type": "CameraZone", "camera": "Eager", "triggerCollider": "Far"}]},
      {"name": "Far", "position": [0, 0, 40], "components": [{"type": "BoxCollider", "isTrigger": true}]},
      {"name": "Blind", "components": [{"type": "CameraZone", "triggerCollider": "Here"}]},
      {"name": "Here", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [6, 2, 6]}]})");
  // Lowered from the scene's 30 on loading, before any step and with the zone's trigger 40 units
  // away.
  EXPECT_EQ(Camera("Eager")->priority, 0);
  panel = FindPanel();
  Settle();
  Walk({0, 1}, 1);
  // The player now stands at z 0 inside Here, which spans -3 to 3, yet a zone with no camera does
  // not count them.
  EXPECT_FALSE(w.Find("Blind")->GetComponent<CameraZone>()->playerInside());
  Walk({0, 1}, 1);
  EXPECT_EQ(panel->hidden + panel->shown, 0);
}

}  // namespace
}  // namespace by::test
