/*
 * Follows blocks through an island's slots: the start fill, picking up, the return of a block once
 * it is laid on the bridge, and the neutral blocks made from dropped ones. Racers are moved
 * straight to a place and the world is stepped so that triggers and pick-ups can act. The last
 * tests drop a bot and the player into the water and compare what becomes of the racer, the slots
 * and the game state.
 */
#include "race/ground_item_controller.h"

#include "core/user_unit.h"
#include "race/bridge_race_death_zone.h"
#include "race/ground_item_zone.h"
#include "race_kit.h"

namespace by {
namespace {

using test::Racer;
using test::RaceGround;

// An island of 4 x 4 slots at x 10 ... 13, z -8 ... -5, half of them stone and a quarter logs at the start.
const char* kIsland = R"({"name": "Island", "position": [10, 0, -8], "components": [
    {"type": "SpawnZoneBounds", "spawnBounds": {"center": [1.5, 0, 2], "extents": [1.5, 0, 2]}},
    {"type": "GroundItemZone", "thingScale": 0.75,
     "startSpawns": [{"Factor": 0.5, "Thing": "Things/Stone"}, {"Factor": 0.25, "Thing": "Things/Logs"}]}]})";

// The pointers are null until LoadWith has run and own nothing; a test must call it before using
// them.
struct Islands : RaceGround {
  GroundItemZone* island = nullptr;
  GroundItemController* ground = nullptr;
  const ThingConfig* stone = nullptr;
  const ThingConfig* logs = nullptr;
  void LoadWith(const std::string& objects) {
    Load(std::string(kIsland) + "," + objects);
    island = w.Find("Island")->GetComponent<GroundItemZone>();
    ground = w.Find("Ground")->GetComponent<GroundItemController>();
    stone = Resources::Load<ThingConfig>("Things/Stone").get();
    logs = Resources::Load<ThingConfig>("Things/Logs").get();
  }
  // A slot counts only when it is meant for this kind and a block lies in it, so a pick-up lowers
  // the result although the slot keeps its kind.
  int Held(const ThingConfig* kind) const {
    int n = 0;
    for (auto& slot : island->Slots()) n += slot.TargetThing == kind && slot.CurrentThing;
    return n;
  }
};

TEST_F(Islands, StartFillAndPickUpOfTheRacersOwnColourOnly) {
  LoadWith(Racer("Grey", "Stone", {-8, 0, -8}));
  ASSERT_EQ(island->Slots().size(), 16u);
  // Of 16 slots, half is 8 stone and a quarter is 4 logs, which leaves 4 slots without a block.
  EXPECT_EQ(Held(stone), 8);
  EXPECT_EQ(Held(logs), 4);
  // This is the middle of the island. How many stones lie within reach is not fixed, so the checks
  // work with the number taken.
  w.Find("Grey")->transform().SetPosition({11.5f, 0, -6.5f});
  w.Step(3);
  int taken = Pack("Grey")->Count();
  EXPECT_GT(taken, 0);
  EXPECT_EQ(Held(stone), 8 - taken);
  EXPECT_EQ(Held(logs), 4);
  for (auto& t : Pack("Grey")->MyThings()) EXPECT_EQ(t->Config().get(), stone);
}

TEST_F(Islands, ABlockLaidOnABridgeRespawnsInItsIsland) {
  LoadWith(Racer("Grey", "Stone", {-8, 0, -8}));
  w.Find("Grey")->transform().SetPosition({11.5f, 0, -6.5f});
  w.Step(3);
  int taken = Pack("Grey")->Count();
  ASSERT_GT(taken, 0);
  w.Find("Grey")->transform().SetPosition({0, 0, 0});
  Walk("Grey", {0, 0, 1}, 1.5);
  int laid = bridge->TotalThingsCount();
  ASSERT_GT(laid, 0);
  // Each laid block fills one emptied slot: with 3 taken and 2 laid, 8 - 3 + 2 = 7 stones would
  // lie there.
  EXPECT_EQ(Held(stone), 8 - taken + laid);
  EXPECT_EQ(island->CountOf(stone), 8);  // the same slots, filled again
}

TEST_F(Islands, DroppedBlocksTurnNeutralAndAnyRacerTakesThemInItsColour) {
  LoadWith(Racer("Brown", "Logs", {-8, 0, 8}));
  ThingPtr block = Resources::Load<ThingConfig>("Things/Stone")->CrateOne({-8, 0, 4}, kIdentity);
  ground->DropThing(block);
  // The dropped block itself is not reused: it is destroyed and a new neutral one takes its place.
  EXPECT_TRUE(block->IsDestroyed());
  ASSERT_EQ(ground->DroppedItems().size(), 1u);
  ThingPtr neutral = ground->DroppedItems()[0];
  EXPECT_EQ(neutral->Config()->name, "Sand");
  // Gives the block time to land before its position is read, as the racer is sent to that spot.
  w.StepSeconds(1);
  Vec3 landed = neutral->Position();
  // The block may land up to 3 metres from the drop point on each axis; the extra 0.01 is for
  // rounding.
  EXPECT_LE(std::abs(landed.x + 8), 3.01f);
  EXPECT_LE(std::abs(landed.z - 4), 3.01f);
  w.Find("Brown")->transform().SetPosition({landed.x, 0, landed.z});
  w.Step(2);
  ASSERT_EQ(Pack("Brown")->Count(), 1);
  EXPECT_EQ(Pack("Brown")->MyThings()[0]->Config()->name, "Logs");
  EXPECT_TRUE(ground->DroppedItems().empty());
}

TEST_F(Islands, AFullIslandIgnoresRespawnsAndTopUps) {
  LoadWith(Racer("Grey", "Stone", {-8, 0, -8}));
  // Ends when SpawnItem returns false, which is how it refuses a block that no slot can take.
  while (island->SpawnItem(logs, true)) {
  }
  EXPECT_EQ(island->CountOf(logs) + island->CountOf(stone), 16);
  EXPECT_FALSE(island->SpawnItem(stone, true));  // every stone slot holds its block
  EXPECT_TRUE(w.Errors().empty());
}

// The trigger reaches from y -6 to -4 and from z 25 to 35, well below and beyond the bridge, so a
// racer enters it only when a test puts it there.
const char* kWater = R"({"name": "Water", "components": [
    {"type": "BridgeRaceDeathZone", "restartPanel": "RestartPanel"},
    {"type": "BoxCollider", "isTrigger": true, "center": [0, -5, 30], "size": [20, 2, 10]}]},
  {"name": "RestartPanel", "active": false})";

// The restart panel, shown or not (finds see only active objects).
bool RestartShown() { return World::Get().Find("RestartPanel") != nullptr; }

TEST_F(Islands, ABotFallingLeavesTheRaceAndItsSlotsTakeThePlayersColour) {
  LoadWith(Racer("Bot", "Stone", {-8, 0, -8}) + "," + Racer("Player", "Logs", {8, 0, 8}) + "," + kWater);
  w.Find("Player")->AddComponent<UserUnit>();
  Give("Bot", "Stone", 3);
  w.Step();
  // Taken before the fall, so that the block can still be asked whether it was destroyed after the
  // bot is out.
  ThingPtr carried = Pack("Bot")->MyThings()[0];
  // The pointer is kept because a find no longer sees the bot once it is inactive.
  GameObject* bot = w.Find("Bot");
  bot->transform().SetPosition({0, -5, 30});
  w.Step(2);
  EXPECT_FALSE(bot->activeSelf());
  EXPECT_EQ(island->CountOf(stone), 0);
  // The player's 4 slots and the bot's 8 make 12, and the next check wants a block in every one of
  // them.
  EXPECT_EQ(island->CountOf(logs), 12);
  EXPECT_EQ(Held(logs), 12);
  w.StepSeconds(0.7);
  EXPECT_TRUE(carried->IsDestroyed());
  EXPECT_FALSE(RestartShown());
  EXPECT_EQ(InGameControllerBase::Find()->GameState(), GameState::InGame);
}

TEST_F(Islands, ThePlayerFallingGetsTheRestartPanelAndTheRaceGoesOn) {
  LoadWith(Racer("Player", "Logs", {8, 0, 8}) + "," + kWater);
  w.Find("Player")->AddComponent<UserUnit>();
  w.Find("Player")->transform().SetPosition({0, -5, 30});
  w.Step(2);
  EXPECT_TRUE(RestartShown());
  // Unlike the bot, the player stays active, and the panel appears without the game leaving its
  // running state.
  EXPECT_TRUE(w.Find("Player")->activeSelf());
  EXPECT_EQ(InGameControllerBase::Find()->GameState(), GameState::InGame);
}

}  // namespace
}  // namespace by
