#pragma once
// Scenes for the character and camera tests: a level controller whose state the test sets, the real
// player template on a floor, and a joystick that scripts steer.
#include <string>

#include <gtest/gtest.h>

#include "core/in_game_controller_base.h"
#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/input/scripted_input.h"
#include "player/player_movement.h"

namespace by::test {

// A level whose state moves only when the test says so.
class ScriptedLevelController : public InGameControllerBase {
 public:
  bool startsInGame = true;
  template <class D> static void Describe(D& d) { d("startsInGame", &ScriptedLevelController::startsInGame); }
  void PrepareGame() override {
    if (startsInGame) StartGame();
  }
  void Enter(by::GameState s) { SetInGameState(s); }
};

inline void ExpectNear(Vec3 got, Vec3 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps) << "x";
  EXPECT_NEAR(got.y, want.y, eps) << "y";
  EXPECT_NEAR(got.z, want.z, eps) << "z";
}

// Degrees of the character's heading, 0 along +Z, 90 along +X.
inline float Heading(const Transform& t) { return EulerAngles(t.rotation()).y; }

struct PlayerSceneTest : ::testing::Test {
  TestWorld w;

  // The floor's top is at height 0; it spans x and z in -10 ... 10 unless the scene adds more.
  static std::string Floor(const std::string& name = "Floor", Vec3 center = {0, -0.5f, 0}, Vec3 size = {20, 1, 20}) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(center.x) + "," + std::to_string(center.y) +
           "," + std::to_string(center.z) + R"(], "components": [{"type": "BoxCollider", "size": [)" +
           std::to_string(size.x) + "," + std::to_string(size.y) + "," + std::to_string(size.z) + "]}]}";
  }
  // The player template at `feet`, with its movement fields overridden by `movement` (JSON members).
  static std::string Player(Vec3 feet, const std::string& movement = "") {
    std::string fields = movement.empty() ? "" : ", " + movement;
    return R"({"template": "Templates/Player", "position": [)" + std::to_string(feet.x) + "," +
           std::to_string(feet.y) + "," + std::to_string(feet.z) + R"(], "components": [{"type": "PlayerMovement")" +
           fields + "}]}";
  }
  static std::string Level(bool startsInGame = true) {
    return std::string(R"({"name": "Level", "components": [{"type": "ScriptedLevelController", "startsInGame": )") +
           (startsInGame ? "true" : "false") + "}]}";
  }
  static constexpr const char* kJoystick = R"({"name": "Joystick", "components": [{"type": "Joystick"}]})";

  void Load(const std::string& objects) { w.LoadSceneText(R"({"objects": [)" + objects + "]}"); }

  GameObject* player() { return w.Find("Player"); }
  PlayerMovement* movement() { return player()->GetComponent<PlayerMovement>(); }
  Vec3 feet() { return player()->transform().position(); }
  ScriptedLevelController* level() { return w.Find("Level")->GetComponent<ScriptedLevelController>(); }
  void Play(std::shared_ptr<ScriptedInput> script) { Input::Get().Play(std::move(script)); }
  // Lets the character land and the level begin before a test steers it.
  void Settle() { w.StepSeconds(0.5); }
};

}  // namespace by::test
