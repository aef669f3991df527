// Fields of stacked blocks: weighted layers, generation, mining columns from the top, saving heights.
#include "core/saves_controller.h"
#include "mining/mining_unit.h"
#include "mining/mining_zone_solid.h"
#include "mining_test_kit.h"
#include "platform/core/random.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/colliders.h"
#include "things/drop_item_controller.h"

namespace by {
namespace {

using test::ExpectNear;

// ComputeRanges lays the weights end to end: stone gets 0 to 1, the zero-weight entry the empty
// span 1 to 1, and coal 1 to 4. A draw over the sum of 4 therefore lands on coal three times in
// four and has no room to land on the middle entry.
TEST(LevelGenerationData, DrawsKindsInProportionToTheirWeights) {
  // A fixed seed makes the draws repeatable, so the tolerance below can't fail by chance from run
  // to run.
  Random::Seed(7);
  LevelGenerationData layer;
  auto stone = std::make_shared<ThingConfig>(), coal = std::make_shared<ThingConfig>(),
       never = std::make_shared<ThingConfig>();
  layer.ThingsDatas = {{stone, 1}, {never, 0}, {coal, 3}};
  layer.ComputeRanges();
  EXPECT_FLOAT_EQ(layer.SumWeight, 4);
  EXPECT_EQ(layer.ThingsDatas[1].WightRange, Vec2(1, 1));
  EXPECT_EQ(layer.ThingsDatas[2].WightRange, Vec2(1, 4));
  int coals = 0, nevers = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    auto kind = layer.RandomThing();
    coals += kind == coal;
    nevers += kind == never;
  }
  EXPECT_NEAR(coals / double(draws), 0.75, 0.02);
  EXPECT_EQ(nevers, 0);

  // Without weight the first entry always wins; without entries there is nothing.
  LevelGenerationData flat;
  flat.ThingsDatas = {{coal, 0}, {stone, 0}};
  flat.ComputeRanges();
  EXPECT_EQ(flat.RandomThing(), coal);
  // This layer never had ComputeRanges called; an empty list has to give null rather than index
  // into nothing.
  EXPECT_EQ(LevelGenerationData{}.RandomThing(), nullptr);
}

// Three columns at x = 10, 11, 12; from the bottom: stone, coal, iron ore, and a layer with no kinds.
const char* kField = R"({"name": "Field", "position": [10, 0, 0], "components": [{"type": "MiningZoneSolid",
    "dropRadius": 1,
    "spawnPoints": [[10, 0, 0], [11, 0, 0], [12, 0, 0]],
    "levelsGenerationDatas": [
      {"ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]},
      {"ThingsDatas": [{"ThingConfig": "Things/Coal", "Weight": 1}]},
      {"ThingsDatas": [{"ThingConfig": "Things/IronOre", "Weight": 2}]},
      {"ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]}]}]})";

// Loads the three-column field beside a miner and counts how often the field reports a change
// worth saving. The pointers stay null until LoadField has run.
struct SolidZone : test::MiningTest {
  MiningUnit* unit = nullptr;
  MiningZoneSolid* field = nullptr;
  DropItemController* ground = nullptr;
  int saveMarks = 0;

  // With start false no frame runs, so a test can hand the field a save record before its start
  // generates blocks.
  void LoadField(bool start = true) {
    // The miner stands at x = 9, one unit before the first column, so tests that don't move it
    // mine column 0.
    Load(std::string(R"({"name": "Miner", "position": [9, 0, 0], "components": [{"type": "MiningUnit"}]},)") + kField);
    unit = Get<MiningUnit>("Miner");
    field = Get<MiningZoneSolid>("Field");
    ground = Get<DropItemController>("Ground");
    // The qualified name picks the save event; the zone has an OnChange() of its own, which the
    // multiplier test listens to. Subscribing before the first step means that marks raised during
    // generation would be counted too.
    field->SavableObjectBase::OnChange.Subscribe([this] { ++saveMarks; });
    if (start) w.Step();
  }
  // Covers exactly the three columns of kField, in spawn point order.
  std::vector<int> Heights() const {
    std::vector<int> out;
    for (size_t c = 0; c < 3; ++c) out.push_back(field->ColumnHeight(c));
    return out;
  }
};

TEST_F(SolidZone, GeneratesOneBlockPerCellAndAnObstacleUnderEachColumn) {
  LoadField();
  ASSERT_TRUE(field->HasBlocks());
  const auto& blocks = field->Blocks();
  ASSERT_EQ(blocks.size(), 4u);
  // Bottom to top. Each layer has a single weighted kind, so the outcome doesn't depend on the
  // random draw.
  const char* kinds[] = {"Stone", "Coal", "IronOre", "Stone"};
  for (size_t layer = 0; layer < 4; ++layer)
    for (size_t column = 0; column < 3; ++column) {
      const auto& cell = blocks[layer][column];
      ASSERT_TRUE(cell.Thing);
      EXPECT_EQ(cell.Thing->Config(), Kind(kinds[layer]));
      // Spawn points are world positions: the field itself stands at x = 10, yet column 1 is at 11
      // and not 21. A block's centre sits half a unit above its layer's floor, so layer 2 of
      // column 1 is at (11, 2.5, 0).
      ExpectNear(cell.Position, {10.0f + column, layer + 0.5f, 0});
      ExpectNear(cell.Thing->Position(), cell.Position);
      EXPECT_EQ(cell.Thing->GetTransform()->parent(), &field->transform());
      // Only the bottom cell owns an obstacle; one is enough to block walkers for the whole
      // column.
      EXPECT_EQ(cell.CollisionObject == nullptr, layer != 0);
    }
  GameObject* obstacle = blocks[0][1].CollisionObject.get();
  EXPECT_TRUE(obstacle->activeInHierarchy());
  EXPECT_EQ(obstacle->transform().parent(), &field->transform());
  ExpectNear(obstacle->transform().position(), {11, 0.5f, 0});
  ASSERT_TRUE(obstacle->GetComponent<BoxCollider>());
  EXPECT_FALSE(obstacle->GetComponent<BoxCollider>()->isTrigger);
  ASSERT_TRUE(obstacle->GetComponent<NavMeshObstacle>());
  EXPECT_TRUE(obstacle->GetComponent<NavMeshObstacle>()->carving);
  // Four layers give three kinds: stone, used at the bottom and the top, is listed once, in order
  // of first appearance.
  EXPECT_EQ(field->AvailableThings(), (std::vector<ThingConfigPtr>{Kind("Stone"), Kind("Coal"), Kind("IronOre")}));

  // Units find the field through a trigger around its columns and its origin, 4 wider on every axis.
  auto* trigger = field->gameObject().GetComponent<BoxCollider>();
  ASSERT_TRUE(trigger);
  EXPECT_TRUE(trigger->isTrigger);
  // The centre is local. The bottom blocks' centres and the origin span x 10 to 12, y 0 to 0.5 and
  // z 0, so the middle is (11, 0.25, 0), or (1, 0.25, 0) from the field. Adding 4 to the spans 2,
  // 0.5 and 0 gives the size 6 x 4.5 x 4; upper layers don't raise it.
  ExpectNear(trigger->center, {1, 0.25f, 0});
  ExpectNear(trigger->size, {6, 4.5f, 4});
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST_F(SolidZone, MinesTheNearestColumnFromTheTopDown) {
  LoadField();
  unit->transform().SetPosition({9, 0, 0});
  NearestBlock nearest = field->GetNearest(*unit, 2);
  ASSERT_TRUE(nearest.Successes);
  // The reported position is that of the bottom cell, although the column is four blocks high.
  ExpectNear(nearest.BlockPosition, {10, 0.5f, 0});
  EXPECT_EQ(nearest.ThingConfig, Kind("Stone"));

  const char* order[] = {"Stone", "IronOre", "Coal", "Stone"};
  GameObject* obstacle = field->Blocks()[0][0].CollisionObject.get();
  for (int hit = 0; hit < 4; ++hit) {
    // The column stays the choice until its bottom block is gone.
    ExpectNear(field->GetNearest(*unit, 2).BlockPosition, {10, 0.5f, 0});
    // Hit 0 takes layer 3 and hit 3 takes layer 0. The block is kept here first because mining
    // empties its cell, and the test then looks for the same object on the ground.
    ThingPtr top = field->Blocks()[3 - hit][0].Thing;
    MiningResult result = field->Mine(*unit, 1, 2);
    ASSERT_TRUE(result.Successes);
    EXPECT_EQ(result.SpawnedCount, 1);
    EXPECT_EQ(result.ThingConfig, Kind(order[hit]));
    EXPECT_TRUE(ground->ContainsThing(top.get()));
    EXPECT_EQ(field->Blocks()[3 - hit][0].Thing, nullptr);
    // Hits 0 to 2 leave the bottom block standing, and the obstacle with it; hit 3 removes both.
    EXPECT_EQ(obstacle->IsAlive(), hit < 3);
  }
  EXPECT_EQ(Heights(), (std::vector<int>{0, 4, 4}));
  // One save mark per hit, and none from generating the field.
  EXPECT_EQ(saveMarks, 4);
  // The next column is 2 away: out of a range of 2, inside one of 2.5.
  EXPECT_FALSE(field->GetNearest(*unit, 2).Successes);
  EXPECT_FALSE(field->Mine(*unit, 1, 2).Successes);
  ExpectNear(field->GetNearest(*unit, 2.5f).BlockPosition, {11, 0.5f, 0});

  // Mined blocks land at a height of 0.5 within the drop square around their column.
  w.StepSeconds(1);
  for (auto& thing : ground->GetActiveThings()) {
    EXPECT_NEAR(thing->Position().y, 0.5f, 1e-4f);
    EXPECT_LE(std::abs(thing->Position().x - 10), 1.0001f);
    EXPECT_LE(std::abs(thing->Position().z), 1.0001f);
  }
}

// The multiplier changes what lands on the ground, not what leaves the column: one block goes,
// three stones drop, and SpawnedCount reports the single block rather than the copies.
TEST_F(SolidZone, AMultiplierDropsCopiesOfTheMinedBlock) {
  LoadField();
  int changes = 0;
  field->OnChange().Subscribe([&](IMiningZone*) { ++changes; });
  MiningResult result = field->Mine(*unit, 3, 2);
  EXPECT_EQ(result.SpawnedCount, 1);
  auto dropped = ground->GetActiveThings();
  ASSERT_EQ(dropped.size(), 3u);
  for (auto& thing : dropped) EXPECT_EQ(thing->Config(), Kind("Stone"));
  EXPECT_EQ(Heights(), (std::vector<int>{3, 4, 4}));
  EXPECT_EQ(changes, 0);  // fields tell nobody about hits
}

TEST_F(SolidZone, AnEmptyFieldCanStillBeMinedButOffersNothing) {
  LoadField();
  // Twelve hits are three columns of four blocks, and i / 4 moves the miner on after every fourth.
  // Standing right at a column makes it the nearest, though its neighbour, one unit away, is
  // within the range of 2 as well. A cell keeps its Position after its block is gone.
  for (int i = 0; i < 12; ++i) {
    unit->transform().SetPosition(field->Blocks()[0][i / 4].Position);
    ASSERT_TRUE(field->Mine(*unit, 1, 2).Successes) << i;
  }
  EXPECT_EQ(Heights(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(field->CanMine());
  // A range of 100 rules out distance as the reason for the failure: no column has a block left.
  EXPECT_FALSE(field->GetNearest(*unit, 100).Successes);
  EXPECT_EQ(field->RemoveCount(*unit, Kind("Stone").get(), 6), 6);
}

// The return value echoes the requested amount, so callers can't read it as the number of blocks
// removed. The answer is the same for a full field and for an empty one.
TEST_F(SolidZone, RemoveCountReportsTheRequestAndTakesNothing) {
  LoadField();
  EXPECT_EQ(field->RemoveCount(*unit, Kind("Coal").get(), 6), 6);
  EXPECT_EQ(Heights(), (std::vector<int>{4, 4, 4}));
  EXPECT_TRUE(ground->GetActiveThings().empty());
}

TEST_F(SolidZone, SavesColumnHeightsUnderItsName) {
  LoadField();
  // At x = 13 the last column, at 12, is nearest. Two hits lower it from 4 to 2, which becomes the
  // third saved height.
  unit->transform().SetPosition({13, 0, 0});
  field->Mine(*unit, 1, 2);
  field->Mine(*unit, 1, 2);
  EXPECT_EQ(field->GetSaveData().Indexes, (std::vector<uint8_t>{4, 4, 2}));
  // GetSaveData only builds the record from the current heights; this call is what puts it into
  // the active save, under the object's name.
  field->UpdateSavableData();
  const auto* entry = FindEntry(Game::SavesController().ActiveSaveData().MiningZonesSolid, "Field");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Indexes, (std::vector<uint8_t>{4, 4, 2}));
}

TEST_F(SolidZone, ReloadKeepsOnlyTheColumnHeights) {
  // The record must be in the save before LoadField, whose step lets the field start. It holds one
  // height per column and no kinds, so the blocks' kinds come from the layers again.
  Game::SavesController().ActiveSaveData().AddMiningZoneSolid("Field", {std::vector<uint8_t>{3, 0, 2}});
  LoadField();
  EXPECT_EQ(Heights(), (std::vector<int>{3, 0, 2}));
  // The columns are rebuilt from the bottom; a column without blocks has no obstacle.
  EXPECT_TRUE(field->Blocks()[2][0].Thing);
  EXPECT_FALSE(field->Blocks()[3][0].Thing);
  EXPECT_FALSE(field->Blocks()[0][1].CollisionObject);
  EXPECT_TRUE(field->Blocks()[0][2].CollisionObject);
  EXPECT_EQ(field->GetSaveData().Indexes, (std::vector<uint8_t>{3, 0, 2}));
  // The empty column still counts for the trigger: it spans the whole field.
  ExpectNear(field->gameObject().GetComponent<BoxCollider>()->size, {6, 4.5f, 4});
  EXPECT_TRUE(w.Errors().empty());
}

// Two saved heights can't be matched to three columns, so the record is dropped as a whole:
// columns 0 and 1 don't take the heights 1 and 2 but stand full like the third.
TEST_F(SolidZone, ReloadOfAnotherCountIsLoggedAndAFreshFieldIsGenerated) {
  Game::SavesController().ActiveSaveData().AddMiningZoneSolid("Field", {std::vector<uint8_t>{1, 2}});
  LoadField();
  EXPECT_EQ(w.Errors(), std::vector<std::string>{"Can't load different count!"});
  EXPECT_EQ(Heights(), (std::vector<int>{4, 4, 4}));
}

TEST_F(SolidZone, SavedHeightsAboveTheLayersKeepWhatFits) {
  LoadField(false);
  // Both 9 and 255, the largest value a byte holds, are cut to the four layers; 1 fits and stays.
  MiningZoneSolidSaveData record{std::vector<uint8_t>{9, 255, 1}};
  field->LoadSaveData(&record);
  // Checked before any frame has run: LoadSaveData builds the columns itself.
  EXPECT_EQ(Heights(), (std::vector<int>{4, 4, 1}));
  w.Step();  // loaded: the start generates nothing more
  EXPECT_EQ(Heights(), (std::vector<int>{4, 4, 1}));
}

// The zone's points replace the authored (50, 0, 50). Whole steps from the lower bound, shifted by
// half a block, give x = -0.5, 0.5 and 1.5 and z = -0.5 and 0.5, so 3 x 2 = 6 columns, with z
// running fastest. The scene is loaded directly, so the fixture's unit, field and ground stay null
// here.
TEST_F(SolidZone, TakesItsColumnsFromASpawnZoneOnItsObject) {
  Load(R"({"name": "Field", "position": [0, 0, 0], "components": [
      {"type": "SpawnZoneBounds", "spawnBounds": {"center": [0, 0, 0], "extents": [1, 0, 1]}},
      {"type": "MiningZoneSolid", "spawnPoints": [[50, 0, 50]],
       "levelsGenerationDatas": [{"ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]}]}]})");
  w.Step();
  auto* zone = Get<MiningZoneSolid>("Field");
  // x from -1 to 1 inclusive, z from -1 to 1 exclusive.
  EXPECT_EQ(zone->spawnPoints, (std::vector<Vec3>{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f},
                                                  {0.5f, 0, 0.5f}, {1.5f, 0, -0.5f}, {1.5f, 0, 0.5f}}));
  EXPECT_EQ(zone->Blocks()[0].size(), 6u);
}

}  // namespace
}  // namespace by
