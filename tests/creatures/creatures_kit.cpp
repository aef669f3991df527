/*
 * Builds a small level from JSON text and steps it frame by frame for the creature tests. SetUp
 * and UseRemote start the static services again from a reset state, Load puts the scene into `w`,
 * and StepUntil runs it until a condition holds. TearDown resets those services, so state left in
 * them does not reach the next test.
 */
#include "creatures_kit.h"

#include "platform/core/world.h"
#include "platform/sdk/sdk.h"

namespace by::test {

std::string Vec(Vec3 v) {
  return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
}

void CreaturesTest::SetUp() {
  Sdk::Reset();
  Game::ResetForTests();
  Game::Init();
  Log::Clear();
}

void CreaturesTest::UseRemote(const nlohmann::json& remote) {
  Sdk::Reset();
  Game::ResetForTests();
  Sdk::SetRemoteConfig(remote);
  Sdk::Start(SdkSettings{});
  Game::Init();
}

void CreaturesTest::TearDown() {
  Game::ResetForTests();
  Sdk::Reset();
}

// `objects` is spliced into the JSON array as text: one or more objects separated by commas,
// without a leading comma.
void CreaturesTest::Load(Vec3 player, const std::string& objects) {
  w.LoadSceneText(R"({"objects": [{"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "DropItemController"},
      {"type": "BoxCollider", "size": [80, 1, 80]}]},
    {"name": "Player", "position": )" + Vec(player) + R"(, "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
      {"type": "UserUnit"}, {"type": "PlayerMovement"},
      {"type": "BackPackController", "keepsDifferentTypes": true, "defaultThingsCount": 60, "thingContainerType": "UserUnit"}]})" +
                  (objects.empty() ? "" : "," + objects) + "]}");
  w.Step();
}

void CreaturesTest::Fill(BackPackController* pack, const std::string& kind, int count) {
  for (int i = 0; i < count; ++i) pack->AddThing(Kind(kind)->CrateOne(pack->transform().position(), kIdentity), false);
}

bool CreaturesTest::StepUntil(const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds && !done(); t += 1.0 / 60) w.Step();
  // Asked once more, so a condition met by the very last step still counts.
  return done();
}

std::string CreaturesTest::ErrorText() const {
  std::string all;
  for (auto& e : Log::Errors()) all += e + "\n";
  return all;
}

}  // namespace by::test
