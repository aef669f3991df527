// The first biome's mining content: every template builds cleanly and does what levels expect of it.
#include <map>

#include "mining/compozite_mining_zone.h"
#include "mining/mining_zone_solid.h"
#include "mining/mining_zone_spawner.h"
#include "mining/things_search_helper.h"
#include "mining_test_kit.h"

namespace by {
namespace {

struct Content : test::MiningTest {
  GameObject* Place(const std::string& name, Vec3 at = Vec3(0)) {
    return World::Get().Instantiate(Resources::LoadTemplate("Templates/Mining/" + name), at, kIdentity);
  }
};

TEST_F(Content, EveryTemplateBuildsWithoutErrors) {
  Load("");
  for (const std::string& file : Resources::ListFiles("Templates/Mining", ".json")) {
    // Cuts the five characters of ".json", since templates are loaded by path without the
    // extension.
    std::string path = file.substr(0, file.size() - 5);
    ASSERT_TRUE(World::Get().Instantiate(Resources::LoadTemplate(path))) << path;
  }
  w.Step(2);
  // Calling front() on an empty list is not a concern here: the streamed message is evaluated only
  // when the expectation fails.
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST_F(Content, EachSpawnerIsTheSourceOfOneKind) {
  Load("");
  Place("TreeSpawner", {-20, 0, 0});
  Place("RockSpawner", {0, 0, 20});
  Place("BushSpawner", {20, 0, 0});
  w.Step();
  EXPECT_TRUE(ThingsSearchHelper::FindClosestActiveSpawner(Kind("Logs").get(), {}));
  EXPECT_TRUE(ThingsSearchHelper::FindClosestActiveSpawner(Kind("Stone").get(), {}));
  EXPECT_TRUE(ThingsSearchHelper::FindClosestActiveSpawner(Kind("Wool").get(), {}));
  // One step must be enough for each spawner to fill up to its own count.
  for (auto* spawner : World::Get().FindObjectsOfType<MiningZoneSpawner>())
    EXPECT_EQ(spawner->GetActiveZones().size(), static_cast<size_t>(spawner->count));
}

TEST_F(Content, TheGroveIsThreeOaksAndTheQuarrySixtyFourColumnsOfFour) {
  Load("");
  auto* grove = Place("Grove")->GetComponent<CompoziteMiningZone>();
  EXPECT_EQ(grove->ActiveCount(), 3);
  auto* quarry = Place("StoneField", {30, 0, 0})->GetComponent<MiningZoneSolid>();
  w.Step();
  // Blocks() is indexed by layer first and by column second: 4 layers of 64 columns, 256 blocks.
  // The assertion comes before the indexing below, which needs at least one layer.
  ASSERT_EQ(quarry->Blocks().size(), 4u);
  EXPECT_EQ(quarry->Blocks()[0].size(), 64u);
  for (size_t c = 0; c < 64; ++c) EXPECT_EQ(quarry->ColumnHeight(c), 4);
  // Whole cells: the columns stand on the unit grid.
  for (Vec3 p : quarry->spawnPoints) EXPECT_FLOAT_EQ(p.x - std::floor(p.x), 0.5f);
}

TEST_F(Content, TheLayoutPictureLaysOneTileOrBoulderPerPixel) {
  Load("");
  Place("MeadowLayout");
  std::map<std::string, int> placed;
  World::Get().ForEachObject([&](GameObject& go) {
    // Counts root objects alone, so the children of a placed tile do not inflate the totals.
    // Returning true keeps the visit going.
    if (!go.transform().parent()) ++placed[go.name];
    return true;
  });
  // The picture's 16 x 16 pixels, by colour.
  EXPECT_EQ(placed["Grass(Clone)"], 182);
  // With the grass above, the counts add up to the whole picture: 182 + 9 + 27 + 19 + 14 + 5 = 256
  // = 16 x 16. A kind that was not placed reads as 0 and fails.
  EXPECT_EQ(placed["Meadow(Clone)"], 9);
  EXPECT_EQ(placed["Path(Clone)"], 27);
  EXPECT_EQ(placed["Sand(Clone)"], 19);
  EXPECT_EQ(placed["Water(Clone)"], 14);
  EXPECT_EQ(placed["GroundRock(Clone)"], 5);
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace by
