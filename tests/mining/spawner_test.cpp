// Zone spawners: the candidate cells, placement away from the player, replacement of exhausted zones,
// and finding the source of a kind.
#include "core/user_unit.h"
#include "mining/compozite_mining_zone.h"
#include "mining/mining_unit.h"
#include "mining/mining_zone_spawner.h"
#include "mining/things_search_helper.h"
#include "mining_test_kit.h"

namespace by {
namespace {

using test::ExpectNear;

// Builds the scene text of one spawner object. prefabs goes into the array as it stands, so it
// must bring its own quotes and the commas between several paths. The text ends without a comma,
// and callers that load more objects join them with one.
std::string SpawnerObject(const std::string& name, Vec3 at, const std::string& prefabs, int count, float extents,
                          float lock = 5) {
  // extents serves for both x and z while the y extent stays 0, so the field is a flat square of
  // twice that size.
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
         std::to_string(at.z) + R"(], "components": [{"type": "MiningZoneSpawner", "count": )" +
         std::to_string(count) + R"(, "userSpawnLockRadius": )" + std::to_string(lock) +
         R"(, "spawnBounds": {"center": [0, 0, 0], "extents": [)" + std::to_string(extents) + ", 0, " +
         std::to_string(extents) + R"(]}, "zonePrefabs": [)" + prefabs + "]}]}";
}

// The templates differ in what a test needs from them: trees and rocks take two hits and give
// different kinds, while a grove is a cluster whose two inner trees last one hit each.
struct Spawners : test::MiningTest {
  void SetUp() override {
    w.AddFile("Templates/TestTree.json", R"({"name": "TestTree", "components": [
        {"type": "MiningZone", "thingToSpawn": "Things/Logs"}, {"type": "Durability", "maxDurability": 2}]})");
    w.AddFile("Templates/TestRock.json", R"({"name": "TestRock", "components": [
        {"type": "MiningZone", "thingToSpawn": "Things/Stone"}, {"type": "Durability", "maxDurability": 2}]})");
    // The inner trees stand 0.8 m apart, 0.4 m to each side of the grove's own place, so a point
    // near a grove has a clear nearest tree.
    w.AddFile("Templates/TestGrove.json", R"({"name": "TestGrove", "components": [{"type": "CompoziteMiningZone"}],
        "children": [
          {"name": "Left", "position": [-0.4, 0, 0], "components": [
            {"type": "MiningZone", "thingToSpawn": "Things/Logs"}, {"type": "Durability", "maxDurability": 1}]},
          {"name": "Right", "position": [0.4, 0, 0], "components": [
            {"type": "MiningZone", "thingToSpawn": "Things/Logs"}, {"type": "Durability", "maxDurability": 1}]}]})");
    test::MiningTest::SetUp();
  }
  MiningZoneSpawner* Spawner(const std::string& name = "Spawner") { return Get<MiningZoneSpawner>(name); }
  // A set, so two zones on one cell make it smaller than the zone list; that is how the tests
  // notice a shared cell. A zone without a cell would show up as -1.
  static std::set<int> Cells(const MiningZoneSpawner& s) {
    std::set<int> cells;
    for (auto& z : s.CurrentZones()) cells.insert(z.PositionIndex);
    return cells;
  }
};

TEST_F(Spawners, CellsCoverTheBoundsWithXInclusiveAndZExclusive) {
  Load(SpawnerObject("Spawner", {0, 0, 0}, R"("Templates/TestTree")", 3, 2));
  const auto& cells = Spawner()->CurrentPositionsMap();
  // Extents of 2 round 0 give x from -2 to 2, five columns, and z from -2 to 1, four rows: 5 * 4 =
  // 20.
  ASSERT_EQ(cells.size(), 20u);
  size_t i = 0;
  // The order matters as much as the places, since PositionIndex points into this list: z runs
  // fastest, so the cell from (0, 0) is number 2 * 4 + 2 = 10, with its middle at (0.5, 0.5).
  for (int x = -2; x <= 2; ++x)
    for (int z = -2; z <= 1; ++z) ExpectNear(cells[i++], {x + 0.5f, 0, z + 0.5f});
}

TEST_F(Spawners, CellEndsRoundHalvesToEvenAndStayOnTheGround) {
  // From -1.5 (to -2) to 2.5 (to 2) on x, and from -2 to 2 on z; the spawner's height is not used.
  Load(SpawnerObject("Spawner", {0.5f, 7, 0}, R"("Templates/TestTree")", 1, 2));
  const auto& cells = Spawner()->CurrentPositionsMap();
  // Rounding halves away from zero would take 2.5 to 3 and give six columns, 24 cells, so the
  // count alone tells the two roundings apart.
  ASSERT_EQ(cells.size(), 20u);
  // Half a metre is added after the rounding: -2 becomes -1.5 and the last column 2 becomes 2.5.
  ExpectNear(cells.front(), {-1.5f, 0, -1.5f});
  ExpectNear(cells.back(), {2.5f, 0, 1.5f});
}

TEST_F(Spawners, KeepsCountZonesOnDistinctReservedCells) {
  Load(SpawnerObject("Spawner", {0, 0, 0}, R"("Templates/TestTree")", 3, 2));
  auto* spawner = Spawner();
  ASSERT_EQ(spawner->GetActiveZones().size(), 3u);
  std::set<int> cells = Cells(*spawner);
  EXPECT_EQ(cells.size(), 3u);
  // The reserved set must hold just the cells in use: a missing one could be handed out twice, and
  // a stale one would stay blocked.
  EXPECT_EQ(cells, spawner->ReservedIndexes());
  for (auto& entry : spawner->CurrentZones()) {
    EXPECT_EQ(entry.Zone->ZoneObject().transform().parent(), &spawner->transform());
    ExpectNear(entry.Zone->ZoneObject().transform().position(), spawner->CurrentPositionsMap()[entry.PositionIndex]);
  }
}

TEST_F(Spawners, WithThePlayerNearEveryCellZonesGoToTheSpawner) {
  // The player has no position and so stands at the origin with the default lock radius of 5. The
  // farthest cell middle, (2.5, 1.5), is about 2.9 m away, which rules out all 20 cells.
  Load(R"({"name": "Player", "components": [{"type": "UserUnit"}]},)" +
       SpawnerObject("Spawner", {0, 0, 0}, R"("Templates/TestTree")", 3, 2));
  auto* spawner = Spawner();
  ASSERT_EQ(spawner->CurrentZones().size(), 3u);
  for (auto& entry : spawner->CurrentZones()) {
    // -1 means that the zone has no cell. It still gets spawned, so the count is kept, but the
    // index must not reach the reserved set.
    EXPECT_EQ(entry.PositionIndex, -1);
    ExpectNear(entry.Zone->ZoneObject().transform().position(), {0, 0, 0});
  }
  EXPECT_TRUE(spawner->ReservedIndexes().empty());
}

TEST_F(Spawners, AnExhaustedZoneIsReplacedAtOnceInAnotherFreeCell) {
  // The miner stands on the zone's cell, so that cell is out for the replacement.
  Load(SpawnerObject("Spawner", {0, 0, 0}, R"("Templates/TestTree")", 3, 2, 1) +
       R"(, {"name": "Player", "position": [100, 0, 0], "components": [{"type": "UserUnit"}, {"type": "MiningUnit"}]})");
  auto* spawner = Spawner();
  auto* unit = Get<MiningUnit>("Player");
  // A copy, not a reference: the spawner drops this entry when the zone runs out, and the old
  // index and object handle are still needed for the checks.
  auto first = spawner->CurrentZones().front();
  IMiningZone* zone = first.Zone.get();
  unit->transform().SetPosition(zone->ZoneObject().transform().position());
  std::set<int> before = Cells(*spawner);

  // A test tree has a durability of 2, so the first hit leaves it in place and only the second
  // brings the replacement.
  zone->Mine(*unit, 1, 2);
  EXPECT_EQ(spawner->CurrentZones().size(), 3u);
  EXPECT_EQ(spawner->CurrentZones().front().Zone.get(), zone);  // still mineable
  zone->Mine(*unit, 1, 2);

  // No frame has run since the last hit, so the old zone's removal and the new one's spawning both
  // happened inside Mine.
  ASSERT_EQ(spawner->CurrentZones().size(), 3u);
  EXPECT_FALSE(first.Object);  // destroyed at once
  const auto& replacement = spawner->CurrentZones().back();
  EXPECT_NE(replacement.PositionIndex, first.PositionIndex);
  // before also holds the cells of the two surviving trees, so the new zone may take neither
  // theirs nor the old one.
  EXPECT_EQ(before.count(replacement.PositionIndex), 0u);
  EXPECT_EQ(spawner->ReservedIndexes().count(first.PositionIndex), 0u);
  EXPECT_EQ(spawner->ReservedIndexes(), Cells(*spawner));
  EXPECT_TRUE(replacement.Zone->CanMine());
  w.Step();
  EXPECT_EQ(spawner->GetActiveZones().size(), 3u);
}

TEST_F(Spawners, ClosestZonesAreOrderedByDistanceToTheInnermostZone) {
  Load(SpawnerObject("Spawner", {0, 0, 0}, R"("Templates/TestTree")", 3, 10));
  auto* spawner = Spawner();
  Vec3 from{20, 0, 20};
  auto zones = spawner->GetActiveZones();
  std::sort(zones.begin(), zones.end(), [&](IMiningZone* a, IMiningZone* b) {
    return SqrDistance(a->ZoneObject().transform().position(), from) <
           SqrDistance(b->ZoneObject().transform().position(), from);
  });
  EXPECT_EQ(spawner->GetClosestZone(from), zones[0]);
  EXPECT_EQ(spawner->GetClosestZoneWithIndex(from, 0), zones[0]);
  EXPECT_EQ(spawner->GetClosestZoneWithIndex(from, 1), zones[1]);
  // An index past the end gives the farthest zone, not null: 5 among three zones is answered with
  // number 2.
  EXPECT_EQ(spawner->GetClosestZoneWithIndex(from, 5), zones[2]);
}

TEST_F(Spawners, AClusterAnswersWithItsNearestInnerZone) {
  Load(SpawnerObject("Spawner", {0, 0, 0}, R"("Templates/TestGrove")", 1, 3));
  auto* grove = dynamic_cast<CompoziteMiningZone*>(Spawner()->GetActiveZones().front());
  ASSERT_TRUE(grove);
  Vec3 right = grove->Zones()[1]->transform().position();
  // The point lies 3 m beyond the right tree and 3.8 m from the left one. The answer is the inner
  // tree, although the active zone is the grove.
  EXPECT_EQ(Spawner()->GetClosestZone(right + Vec3(3, 0, 0)), grove->Zones()[1].get());
  EXPECT_EQ(Spawner()->GetEstimatedThings(), std::vector<ThingConfigPtr>{Kind("Logs")});
}

TEST_F(Spawners, ASpawnerOfOneKindIsThatKindsSource) {
  Load(SpawnerObject("Mixed", {0, 0, 0}, R"("Templates/TestTree", "Templates/TestRock")", 8, 4) + "," +
       SpawnerObject("FarWood", {40, 0, 0}, R"("Templates/TestTree")", 2, 3) + "," +
       SpawnerObject("NearWood", {-20, 0, 0}, R"("Templates/TestGrove")", 2, 3) + "," +
       SpawnerObject("Stones", {0, 0, 40}, R"("Templates/TestRock")", 2, 3));
  auto* mixed = Spawner("Mixed");
  ASSERT_EQ(mixed->GetEstimatedThings().size(), 2u);  // both kinds drawn among eight zones
  const ThingConfig* logs = Kind("Logs").get();
  // Mixed holds logs too but is left out, because a source must yield a single kind. The others
  // come in scene order, not by distance.
  EXPECT_EQ(ThingsSearchHelper::GetActiveSpawners(logs),
            (std::vector<MiningZoneSpawner*>{Spawner("FarWood"), Spawner("NearWood")}));
  EXPECT_EQ(ThingsSearchHelper::FindClosestActiveSpawner(logs, {0, 0, 0}), Spawner("NearWood"));
  // Mixed stands right at the asked point and has stone, yet the answer is the spawner 40 m away.
  EXPECT_EQ(ThingsSearchHelper::FindClosestActiveSpawner(Kind("Stone").get(), {0, 0, 0}), Spawner("Stones"));
  EXPECT_EQ(ThingsSearchHelper::FindClosestActiveSpawner(Kind("Wool").get(), {0, 0, 0}), nullptr);
}

TEST_F(Spawners, ZonesInRadiusComeFromTheFirstSourceNearestFirst) {
  Load(SpawnerObject("Groves", {0, 0, 0}, R"("Templates/TestGrove")", 3, 6) + "," +
       SpawnerObject("Trees", {0, 0, 0}, R"("Templates/TestTree")", 3, 6));
  const ThingConfig* logs = Kind("Logs").get();
  // The offset breaks the tie inside the grove: its right tree is 0.3 m from the point and its
  // left one 0.5 m.
  Vec3 from = Spawner("Groves")->GetActiveZones().front()->ZoneObject().transform().position() + Vec3(0.1f, 0, 0);
  std::vector<MiningZone*> inner;
  for (IMiningZone* zone : Spawner("Groves")->GetActiveZones())
    for (auto& z : dynamic_cast<CompoziteMiningZone*>(zone)->Zones()) inner.push_back(z.get());
  // A stable sort keeps trees at equal distances in the order in which the groves list them.
  std::stable_sort(inner.begin(), inner.end(), [&](MiningZone* a, MiningZone* b) {
    return SqrDistance(a->transform().position(), from) < SqrDistance(b->transform().position(), from);
  });
  // The groves' trees only: the other spawner comes later in the scene.
  EXPECT_EQ(ThingsSearchHelper::GetMiningZonesInRadius(from, logs, 10000), inner);

  std::vector<MiningZone*> near;
  // The radius argument is a squared distance, so 9 reaches 3 m and 10000 reaches 100 m.
  for (MiningZone* zone : inner)
    if (SqrDistance(zone->transform().position(), from) < 9) near.push_back(zone);
  ASSERT_GE(near.size(), 2u);  // both trees of the grove beside the point
  EXPECT_EQ(ThingsSearchHelper::GetMiningZonesInRadius(from, logs, 9), near);
  EXPECT_TRUE(ThingsSearchHelper::GetMiningZonesInRadius(from, Kind("Wool").get(), 10000).empty());
}

}  // namespace
}  // namespace by
