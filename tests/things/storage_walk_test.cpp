// The real character steered by the joystick: it walks through a log storage's put-in volume, then
// stands in its take-out volume while the logs fly back onto its back cell by cell, walks off with them,
// and finds them on its back again in the next run of the program.
#include "core/save_records.h"
#include "core/saves_controller.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "things/back_pack_controller.h"
#include "things/thing_storage.h"
#include "things/things_position_manager.h"
#include "test_units.h"
#include "things_test_kit.h"

namespace by {
namespace {

using test::ExpectNear;

// The storage stands at (0, 0, 6): logs go in at x = -4 and come out at x = 4; its pile is at (0, 0, 8).
const char* kScene = R"({"objects": [
  {"name": "Level", "components": [{"type": "TestLevel"}]},
  {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
  {"name": "Joystick", "components": [{"type": "Joystick"}]},
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Player", "template": "Templates/Player", "components": [
      {"type": "BackPackController", "root": "Back", "thingContainerType": "UserUnit", "savable": true}],
    "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]},
  {"name": "LogStorage", "position": [0, 0, 6], "components": [
      {"type": "ThingStorage", "thing": "Things/Logs", "inTrigger": "In", "outTrigger": "Out", "storageRoot": "Pile"}],
    "children": [
      {"name": "Pile", "position": [0, 0, 2]},
      {"name": "In", "position": [-4, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
      {"name": "Out", "position": [4, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]}]}]})";

constexpr float kSpeed = 5;  // the template's walking speed
constexpr float kFlyTime = 0.5f;

struct StorageWalk : test::ThingsTest {
  GameObject* player = nullptr;
  BackPackController* pack = nullptr;
  ThingStorage* storage = nullptr;

  void LoadLevel() {
    w.LoadSceneText(kScene);
    player = w.Find("Player");
    pack = player->GetComponent<BackPackController>();
    storage = w.Find("LogStorage")->GetComponent<ThingStorage>();
    w.StepSeconds(0.5);  // the character lands and the level begins
  }
  // A new run of the program on the same data folder.
  void Restart() {
    Game::ResetForTests();
    World::Reset();
    data.Restart();
    Game::Init();
  }
  Vec3 Feet() const { return player->transform().position(); }
  // Holds the stick towards `target` for as long as walking there takes, then lets go; the seconds.
  double Steer(Vec3 target) {
    Vec3 to = Flat(target - Feet());
    float distance = glm::length(to);
    auto script = std::make_shared<ScriptedInput>();
    script->Joystick(0, Vec2(to.x, to.z) / distance, distance / kSpeed);
    Input::Get().Play(script);
    return distance / kSpeed;
  }
  void WalkTo(Vec3 target) { w.StepSeconds(Steer(target) + 2.0 / 60); }
  void ExpectStandingAt(Vec3 target) {
    EXPECT_NEAR(Feet().x, target.x, 0.2f);
    EXPECT_NEAR(Feet().z, target.z, 0.2f);
  }
  void ExpectOnTheirCells() {
    for (int i = 0; i < pack->Count(); ++i)
      ExpectNear(pack->MyThings()[i]->Position(), pack->Root().TransformPoint(pack->GetOffset(i)), 1e-3f);
  }
};

TEST_F(StorageWalk, LogsGoInAndComeBackCellByCellAndTheBackpackOutlivesARestart) {
  LoadLevel();
  ASSERT_TRUE(w.Errors().empty()) << w.Errors().front();
  for (int i = 0; i < 5; ++i) pack->AddThing(Make("Logs", Feet()), false);
  w.StepSeconds(kFlyTime);

  // Through the put-in volume and on: the storage takes every log while the character is inside.
  WalkTo({-4, 0, 6});
  ExpectStandingAt({-4, 0, 6});
  w.StepSeconds(1);
  EXPECT_TRUE(pack->IsEmpty());
  ASSERT_EQ(storage->things.size(), 5u);
  std::vector<ThingPtr> stored = storage->things;

  // Into the take-out volume: the top of the pile comes back first, one log at a time, from the moment
  // the character steps in.
  Steer({4, 0, 6});
  std::vector<int> counts;
  for (int frame = 0; frame < 240 && pack->Count() < 5; ++frame) {
    int before = pack->Count();
    w.Step();
    if (pack->Count() == before) continue;
    ASSERT_EQ(pack->Count(), before + 1);
    counts.push_back(pack->Count());
    // A log counts as carried from the moment it takes off.
    EXPECT_TRUE(w.Find("Things")->GetComponent<ThingsPositionManager>()->Contains(pack->MyThings().back().get()));
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(storage->things.empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pack->MyThings()[i], stored[4 - i]);
  // Cells of 0.44 in a layer of three by three, going round the middle of each row.
  const Vec3 cells[] = {{0, 0, 0}, {0.44f, 0, 0}, {-0.44f, 0, 0}, {0, 0, 0.44f}, {0.44f, 0, 0.44f}};
  for (int i = 0; i < 5; ++i) ExpectNear(pack->GetOffset(i), cells[i]);
  w.StepSeconds(1);  // the walk ends and the last flight lands
  ExpectStandingAt({4, 0, 6});
  ExpectOnTheirCells();

  // Out of the volume and away: the pile rides on the back.
  WalkTo({4, 0, 0});
  ExpectStandingAt({4, 0, 0});
  EXPECT_EQ(pack->Count(), 5);
  ExpectOnTheirCells();
  for (auto& log : pack->MyThings()) ExpectNear(log->LocalScale(), Vec3(0.4f));  // the landing punches are over
  w.StepSeconds(2.1);  // the level's auto-save
  const BackPackSaveData* saved = FindEntry(Game::SavesController().ActiveSaveData().BackPacks, "PlayerBpck");
  ASSERT_NE(saved, nullptr);
  ASSERT_TRUE(saved->SavedThings);
  EXPECT_EQ(*saved->SavedThings, (std::vector<BackPackSaveData::ThingsInfo>{{"Logs", 5}}));
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();

  Restart();
  LoadLevel();
  ASSERT_EQ(pack->Count(), 5);
  for (auto& log : pack->MyThings()) EXPECT_EQ(log->Config()->name, "Logs");
  w.StepSeconds(kFlyTime);
  ExpectOnTheirCells();
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace by
