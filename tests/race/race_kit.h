#pragma once
// A small race ground for the tests: a floor, a bridge along +Z from z = 2 to z = 11 with ten steps one
// metre apart, and racers made of a capsule mover, a backpack of one colour, the movement and the stun
// and pick-up parts. The race is under way (a touch started it).
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/thing_config.h"
#include "harness/test_world.h"
#include "platform/input/input.h"
#include "player/player_movement.h"
#include "race/bridge_controller.h"
#include "race/in_game_controller_bridge.h"
#include "things/back_pack_controller.h"

namespace by::test {

inline std::string Racer(const std::string& name, const std::string& colour, Vec3 at, float yaw = 0) {
  auto f = [](float v) { return std::to_string(v); };
  return R"({"name": ")" + name + R"(", "position": [)" + f(at.x) + "," + f(at.y) + "," + f(at.z) +
         R"(], "rotation": [0, )" + f(yaw) + R"(, 0], "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
      {"type": "BackPackController", "root": ")" + name + R"(Back", "estimatedThings": ["Things/)" + colour + R"("]},
      {"type": "PlayerMovement", "speed": 4, "rotationSpeed": 720, "applyUserControls": false},
      {"type": "GroundItemPickUpUnit", "pickUpRadius": 1.5},
      {"type": "CharacterStunController", "stunTrigger": ")" + name + R"(Stun"}],
    "children": [{"name": ")" + name + R"(Back", "position": [0, 1.2, -0.45]},
      {"name": ")" + name + R"(Stun", "components": [{"type": "CapsuleCollider", "isTrigger": true,
        "center": [0, 1, 0], "height": 2, "radius": 0.75}, {"type": "OnTriggerObserver"}]}]})";
}

struct RaceGround : ::testing::Test {
  TestWorld w;
  BridgeController* bridge = nullptr;

  void SetUp() override {
    Game::ResetForTests();
    Game::Init();
    Log::Clear();
  }
  void TearDown() override { Game::ResetForTests(); }

  // `objects`: more scene objects (racers, zones) after the ground and the bridge.
  void Load(const std::string& objects) {
    w.LoadSceneText(R"({"objects": [
        {"name": "Level", "components": [{"type": "InGameControllerBridge"}]},
        {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
        {"name": "Ground", "components": [{"type": "GroundItemController", "universalThing": "Things/Sand"},
          {"type": "BoxCollider", "center": [0, -0.5, 5], "size": [30, 1, 40]}]},
        {"name": "Bridge", "components": [
          {"type": "BridgeController", "startPoint": "BridgeStart", "endPoint": "BridgeEnd", "targetCount": 10,
           "trigger": "Bridge"},
          {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 6.5], "size": [3, 2, 11]}],
         "children": [{"name": "BridgeStart", "position": [0, 0, 2]}, {"name": "BridgeEnd", "position": [0, 0, 11]}]})" +
                    (objects.empty() ? "" : "," + objects) + "]}");
    bridge = w.Find("Bridge")->GetComponent<BridgeController>();
    Input::Get().PushPointerDown(0, {10, 10});
    w.Step(2);
  }
  BackPackController* Pack(const std::string& racer) { return w.Find(racer)->GetComponent<BackPackController>(); }
  PlayerMovement* Movement(const std::string& racer) { return w.Find(racer)->GetComponent<PlayerMovement>(); }
  void Give(const std::string& racer, const std::string& kind, int count) {
    auto* pack = Pack(racer);
    for (int i = 0; i < count; ++i)
      pack->AddThing(Resources::Load<ThingConfig>("Things/" + kind)->CrateOne(pack->transform().position(), kIdentity), false);
  }
  // Walks the racer in a direction for that many seconds (the movement takes a direction every frame).
  void Walk(const std::string& racer, Vec3 direction, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Movement(racer)->InputDirection = direction;
      w.Step();
    }
  }
  float Z(const std::string& racer) { return w.Find(racer)->transform().position().z; }
  std::string StepKinds() const {
    std::string out;
    for (auto& t : bridge->CurrentThings()) out += t ? t->Config()->name.substr(0, 1) : "_";
    return out;
  }
};

}  // namespace by::test
