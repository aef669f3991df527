/*
 * Builds small JSON scenes as text and runs them in a test world. SetUp and TearDown bracket a
 * test with registry resets, Load wraps object text in a scene and steps it once, and Restart
 * replaces the world and registry while carrying the active save record across. The text builders
 * splice their arguments straight into JSON, so extra fields must be passed as a fragment that
 * begins with a comma.
 */
#include "production_kit.h"

#include "core/saves_controller.h"
#include "platform/core/registry.h"

namespace by::test {

BY_COMPONENT(DropSoundLog);
BY_COMPONENT(HeldInput);
BY_COMPONENT(SoundEventLog);
BY_COMPONENT(DisplayLog);

// A key repeated in packFields, such as defaultThingsCount, comes after the built-in one, so
// overriding it relies on the parser keeping the last duplicate.
std::string UnitObject(const std::string& name, Vec3 at, bool user, const std::string& packFields) {
  std::string pack = R"({"type": "BackPackController", "root": "Back", "ableBuildThings": true, "keepsDifferentTypes": true,
      "defaultThingsCount": 60, "thingContainerType": "UserUnit")" + packFields + "}";
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
         std::to_string(at.z) + R"(], "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},)" +
         (user ? R"({"type": "UserUnit"},)" : "") + R"({"type": "HeldInput"}, {"type": "DropSoundLog"}, )" + pack +
         R"(], "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]})";
}

void ProductionTest::SetUp() {
  Game::ResetForTests();
  Game::Init();
  Log::Clear();
}

void ProductionTest::TearDown() {
  // The service sits behind a static setter, so it is dropped here lest a scripted one answer in
  // the next test.
  IBuildingInterstitials::SetService(nullptr);
  Game::ResetForTests();
}

void ProductionTest::Load(const std::string& objects) {
  // The objects follow a comma, so the text must hold at least one object to keep the JSON valid.
  w.LoadSceneText(R"({"objects": [{"name": "Things", "components": [{"type": "ThingsPositionManager"}]},)" + objects +
                  "]}");
  w.Step();
}

void ProductionTest::Restart() {
  // The record is copied out before the resets and put back after Init, when the new saves
  // controller exists to take it.
  GameSaveData kept = Game::SavesController().ActiveSaveData();
  World::Reset();
  Game::ResetForTests();
  Game::Init();
  Game::SavesController().ActiveSaveData() = kept;
}

void ProductionTest::Fill(BackPackController* pack, const std::string& kind, int count) {
  // Things go on one by one, so a later Fill lands on top of an earlier one.
  for (int i = 0; i < count; ++i) pack->AddThing(Kind(kind)->CrateOne(pack->transform().position(), kIdentity), false);
}

std::shared_ptr<ScriptedInterstitials> ProductionTest::UseInterstitials() {
  auto service = std::make_shared<ScriptedInterstitials>();
  IBuildingInterstitials::SetService(service);
  return service;
}

std::string ProductionTest::ErrorText() const {
  std::string all;
  for (auto& e : Log::Errors()) all += e + "\n";
  return all;
}

std::string PatternConfigJson(const std::string& name, const std::vector<std::string>& kinds) {
  std::string nodes;
  // An empty kind still takes up an index: {"Logs", "", "Logs"} puts the second log node at x = 2.
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i) nodes += ",";
    nodes += R"({"Thing": ")" + (kinds[i].empty() ? std::string() : "Things/" + kinds[i]) + R"(", "Position": [)" +
             std::to_string(i) + R"(, 0, 0]})";
  }
  return R"({"name": ")" + name + R"(", "Nodes": [)" + nodes + "]}";
}

std::vector<std::string> Nodes(const std::string& kind, int count) { return std::vector<std::string>(count, kind); }

// For the name "Site" the children are "SitePattern" and "SiteZone", and the pattern finds its
// trigger by that second name. The zone reaches 2 units from the site along x and z.
std::string SiteObject(const std::string& name, Vec3 at, const std::string& config, const std::string& patternFields) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
         std::to_string(at.z) + R"(], "children": [
      {"name": ")" + name + R"(Pattern", "components": [{"type": "ThingsPattern", "triggerCollider": ")" + name +
         R"(Zone", "patternConfig": )" + config + patternFields + R"(}]},
      {"name": ")" + name + R"(Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}]}]})";
}

}  // namespace by::test
