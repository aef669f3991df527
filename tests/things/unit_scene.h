#pragma once
// The player's character as the things tests need it: a mover capsule carrying the unit components, a
// pile root on its back, steered by a scripted walker.
#include <string>

#include "things/back_pack_controller.h"
#include "test_units.h"
#include "things_test_kit.h"

namespace by::test {

inline const char* kPlayerTemplate = R"({"name": "Player", "components": [
    {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
    {"type": "UserUnit"},
    {"type": "ScriptedWalker", "speed": 3},
    {"type": "SoundLog"},
    {"type": "BackPackController", "root": "Back", "thingContainerType": "UserUnit"},
    {"type": "DropItemPickUpUnit", "pickUpRadius": 2}],
  "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]})";

struct UnitScene : ThingsTest {
  GameObject* player = nullptr;
  BackPackController* pack = nullptr;
  ScriptedWalker* walker = nullptr;
  SoundLog* sounds = nullptr;

  void SetUp() override {
    w.AddFile("Templates/TestPlayer.json", kPlayerTemplate);
    // Another unit with a backpack, not the player: a farmer or a helper.
    w.AddFile("Templates/TestHelper.json", R"({"name": "Helper", "components": [
        {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
        {"type": "BackPackController"}]})");
    ThingsTest::SetUp();
  }
  // `objects` are more scene objects after the flight service and the player (at the origin).
  void Load(const std::string& objects, const std::string& playerFields = "") {
    w.LoadSceneText(R"({"objects": [
        {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
        {"name": "Player", "template": "Templates/TestPlayer")" + playerFields + R"(})" +
                    (objects.empty() ? "" : "," + objects) + "]}");
    player = w.Find("Player");
    pack = player->GetComponent<BackPackController>();
    walker = player->GetComponent<ScriptedWalker>();
    sounds = player->GetComponent<SoundLog>();
    w.Step();
  }
  void Fill(const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) pack->AddThing(Make(kind, player->transform().position()), false);
  }
  void TeleportTo(Vec3 p) { player->transform().SetPosition(p); }
};

}  // namespace by::test
