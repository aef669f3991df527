// A block's road: logs dropped by a tree are picked up by the walking character, carried on its back and
// handed to a log storage.
#include "core/player_money_controller.h"
#include "player/player_movement.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"
#include "things/thing_storage.h"
#include "things_test_kit.h"

namespace by {
namespace {

using test::ExpectNear;

const char* kRoad = R"({"objects": [
  {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
  {"name": "Character", "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
      {"type": "UserUnit"},
      {"type": "PlayerMovement", "speed": 3, "applyUserControls": false},
      {"type": "BackPackController", "root": "Back", "thingContainerType": "UserUnit"},
      {"type": "DropItemPickUpUnit"}],
    "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]},
  {"name": "LogStorage", "position": [8, 0, -6], "components": [
      {"type": "ThingStorage", "thing": "Things/Logs", "inTrigger": "Drop", "storageRoot": "Pile"}],
    "children": [
      {"name": "Pile", "position": [1.5, 0, 0]},
      {"name": "Drop", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]}]},
  {"name": "Ground", "components": [{"type": "DropItemController"}]}]})";

struct BlockRoad : test::ThingsTest {
  GameObject* character = nullptr;
  PlayerMovement* movement = nullptr;
  BackPackController* pack = nullptr;
  DropItemController* ground = nullptr;
  ThingStorage* storage = nullptr;

  void SetUp() override {
    test::ThingsTest::SetUp();
    w.LoadSceneText(kRoad);
    character = w.Find("Character");
    movement = character->GetComponent<PlayerMovement>();
    pack = character->GetComponent<BackPackController>();
    ground = w.Find("Ground")->GetComponent<DropItemController>();
    storage = w.Find("LogStorage")->GetComponent<ThingStorage>();
    w.Step();
  }
  // Steers like a computer controller: a direction written before every frame, until close enough.
  void WalkTo(Vec3 target) {
    for (int frame = 0; frame < 600; ++frame) {
      Vec3 to = Flat(target - character->transform().position());
      if (SqrMagnitude(to) < 0.05f * 0.05f) break;
      movement->InputDirection = SafeNormalize(to);
      w.Step();
    }
    w.Step();  // the first frame without input
  }
};

TEST_F(BlockRoad, DroppedLogsArePickedUpCarriedAndHandedToTheStorage) {
  // A tree at (5, 0, 5) drops five logs and a coin around its foot, each locked for half a second.
  std::vector<ThingPtr> logs;
  for (int i = 0; i < 5; ++i) {
    logs.push_back(Kind("Logs")->CrateOne({5, 1.5f, 5}, kIdentity));
    ground->AddItem(logs.back(), Vec3(4 + 0.3f * i, 0.5f, 4), 0.5f);
  }
  ground->AddItem(Kind("Coins")->CrateOne({5, 1.5f, 5}, kIdentity), Vec3(5, 0.5f, 3.5f), 0.5f);
  int money = Game::PlayerMoneyController().MoneyCount();
  w.StepSeconds(0.6);
  EXPECT_TRUE(pack->IsEmpty());  // too far away

  WalkTo({4.6f, 0, 3});
  w.StepSeconds(0.1);
  EXPECT_EQ(pack->Count(), 5);
  EXPECT_TRUE(ground->GetActiveThings().empty());
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), money + 1);
  w.StepSeconds(0.5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(pack->MyThings()[i]->State(), ThingState::Default);
    ExpectNear(pack->MyThings()[i]->Position(), pack->Root().TransformPoint(pack->GetOffset(i)), 1e-3f);
  }

  // Carrying them: the pile rides on the back while the character walks.
  WalkTo({8, 0, -3});
  Vec3 back = pack->Root().position();
  ExpectNear(pack->MyThings()[0]->Position(), back, 1e-3f);
  EXPECT_EQ(pack->Count(), 5);

  WalkTo({8, 0, -6});
  w.StepSeconds(1.5);
  EXPECT_TRUE(pack->IsEmpty());
  ASSERT_EQ(storage->things.size(), 5u);
  // Stacked from the bottom in the order they left the top of the backpack.
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(storage->things[i], logs[4 - i]);
    ExpectNear(storage->things[i]->Position(), {9.5f, 0.1f * i, -6}, 1e-3f);
    ExpectNear(storage->things[i]->LocalScale(), Vec3(1));
  }
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace by
