// Plain zones and clusters of them: hits, durability, taking without dropping.
#include "mining/compozite_mining_zone.h"
#include "mining/mining_unit.h"
#include "mining/mining_zone.h"
#include "mining_test_kit.h"
#include "things/drop_item_controller.h"

namespace by {
namespace {

using test::ExpectNear;

// Text of one zone object without a comma after it, so it can stand in a scene or in a list of
// children; in the latter case the position is relative to the parent. Drops land 2 m away, which
// the drop test measures.
std::string Tree(const std::string& name, Vec3 at, int durability, const std::string& kind = "Logs") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
         std::to_string(at.z) + R"(], "components": [
      {"type": "MiningZone", "thingToSpawn": "Things/)" + kind + R"(", "dropRadius": 2},
      {"type": "Durability", "maxDurability": )" + std::to_string(durability) + "}]}";
}

struct Zones : test::MiningTest {
  MiningUnit* unit = nullptr;
  DropItemController* ground = nullptr;

  // The miner's text already ends in a comma, so zones must hold at least one object. Pointers
  // from an earlier load are replaced here, because they belong to the scene just loaded.
  void LoadWith(const std::string& zones) {
    Load(R"({"name": "Miner", "components": [{"type": "MiningUnit"}]},)" + zones);
    unit = Get<MiningUnit>("Miner");
    ground = Get<DropItemController>("Ground");
  }
};

TEST_F(Zones, DurabilityRaisesOnlyOnRealChanges) {
  LoadWith(Tree("Tree", {0, 0, 0}, 5));
  auto* durability = Get<Durability>("Tree");
  std::vector<int> seen;
  durability->OnChangeDurability.Subscribe([&](int v) { seen.push_back(v); });
  // The current value starts at the maximum, although the scene gives only the maximum.
  EXPECT_EQ(durability->CurrentDurability(), 5);
  // Of the three calls only 5 to 2 changes anything. Setting 5 on a full zone and repeating 2 must
  // stay silent, or listeners would react to hits that never happened.
  durability->SetCurrentDurability(5);
  durability->SetCurrentDurability(2);
  durability->SetCurrentDurability(2);
  EXPECT_EQ(seen, std::vector<int>{2});
  EXPECT_FLOAT_EQ(durability->Ratio(), 0.4f);
}

// The yield is the multiplier, not capped by what is left: durability 1 still drops three logs and
// ends at 0, not at -2.
TEST_F(Zones, OneLastHitWithMultiplierThreeDropsThreeAndExhausts) {
  LoadWith(Tree("Tree", {5, 0, 5}, 1));
  auto* zone = Get<MiningZone>("Tree");
  int changes = 0, durabilityEvents = 0;
  zone->OnChange().Subscribe([&](IMiningZone* z) {
    EXPECT_EQ(z, zone);
    // Listeners to the zone may rely on the durability's listeners having run already, so this
    // order has to be kept.
    EXPECT_EQ(durabilityEvents, 1);  // the durability is told first
    ++changes;
  });
  zone->DurabilityBehaviour()->OnChangeDurability.Subscribe([&](int v) {
    EXPECT_EQ(v, 0);
    ++durabilityEvents;
  });

  MiningResult result = zone->Mine(*unit, 3, 2);
  EXPECT_TRUE(result.Successes);
  EXPECT_EQ(result.SpawnedCount, 3);
  ExpectNear(result.BlockPosition, {5, 0, 5});
  EXPECT_EQ(result.ThingConfig, Kind("Logs"));
  EXPECT_EQ(zone->Durability(), 0);
  EXPECT_FALSE(zone->CanMine());
  EXPECT_EQ(changes, 1);

  auto dropped = ground->GetActiveThings();
  ASSERT_EQ(dropped.size(), 3u);
  // Fresh drops are locked against pick-up for about half a second. This is read before time moves
  // on, as the one-second wait below would outlast the lock.
  for (auto& t : ground->observableThings) EXPECT_GT(t.PickUpLockTime, 0.49);
  w.StepSeconds(1);
  for (auto& thing : dropped) {
    EXPECT_EQ(thing->Config(), Kind("Logs"));
    // After a second the logs have come to rest: 0.5 above the ground and, with the height left
    // out, exactly dropRadius from the zone.
    EXPECT_NEAR(thing->Position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(glm::length(Flat(thing->Position() - Vec3(5, 0, 5))), 2, 1e-3f);
  }

  // An exhausted zone yields nothing more.
  EXPECT_FALSE(zone->Mine(*unit, 3, 2).Successes);
  // The wide distance of 100 rules out range as the reason; the zone fails because it is
  // exhausted.
  EXPECT_FALSE(zone->GetNearest(*unit, 100).Successes);
  EXPECT_EQ(ground->GetActiveThings().size(), 3u);
  // Hitting an empty zone must not raise the change again, or a listener that replaces exhausted
  // zones would do so twice.
  EXPECT_EQ(changes, 1);
}

TEST_F(Zones, EveryHitCostsOneDurabilityWhateverTheMultiplier) {
  LoadWith(Tree("Tree", {0, 0, 0}, 4));
  auto* zone = Get<MiningZone>("Tree");
  zone->Mine(*unit, 5, 2);
  // Five logs for one point of durability, which goes from 4 to 3.
  EXPECT_EQ(ground->GetActiveThings().size(), 5u);
  EXPECT_EQ(zone->Durability(), 3);
  NearestBlock next = zone->GetNearest(*unit, 0);  // the distance plays no part
  EXPECT_TRUE(next.Successes);
  EXPECT_EQ(next.ThingConfig, Kind("Logs"));
}

TEST_F(Zones, RemoveCountTakesWithoutDropping) {
  LoadWith(Tree("Tree", {0, 0, 0}, 4));
  auto* zone = Get<MiningZone>("Tree");
  int changes = 0;
  zone->OnChange().Subscribe([&](IMiningZone*) { ++changes; });

  // A kind that the zone does not yield gives 0 and leaves both the durability and the listeners
  // untouched.
  EXPECT_EQ(zone->RemoveCount(*unit, Kind("Stone").get(), 10), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(zone->Durability(), 4);

  // Here each thing costs one point, unlike a hit, so a request for 10 is cut to the 4 that are
  // left.
  EXPECT_EQ(zone->RemoveCount(*unit, Kind("Logs").get(), 10), 4);
  EXPECT_EQ(zone->Durability(), 0);
  EXPECT_FALSE(zone->CanMine());
  // One change for the whole removal, not one for each thing taken.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(ground->GetActiveThings().empty());
}

TEST_F(Zones, ZoneWithoutDurabilityNeverRunsOut) {
  LoadWith(R"({"name": "Spring", "components": [{"type": "MiningZone", "thingToSpawn": "Things/Sand"}]})");
  auto* zone = Get<MiningZone>("Spring");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(zone->Mine(*unit, 1, 2).Successes);
  EXPECT_TRUE(zone->CanMine());
  // Without a durability there is nothing to cap the request, so all 7 are granted.
  EXPECT_EQ(zone->RemoveCount(*unit, Kind("Sand").get(), 7), 7);
  EXPECT_EQ(zone->AvailableThings(), std::vector<ThingConfigPtr>{Kind("Sand")});
}

// The grove stands at x = 10, which puts A at 8, B at 10 and C at 12. They hold 1 log, 2 stones
// and 3 logs; the hidden child is there to be left out.
struct Cluster : Zones {
  CompoziteMiningZone* grove = nullptr;
  void SetUp() override {
    Zones::SetUp();
    LoadWith(R"({"name": "Grove", "position": [10, 0, 0], "components": [{"type": "CompoziteMiningZone"}],
        "children": [)" + Tree("A", {-2, 0, 0}, 1) + "," + Tree("B", {0, 0, 0}, 2, "Stone") + "," +
             Tree("C", {2, 0, 0}, 3) + "," +
             R"({"name": "Hidden", "active": false, "components": [
                 {"type": "MiningZone", "thingToSpawn": "Things/Wool"}, {"type": "Durability"}]}]})");
    grove = Get<CompoziteMiningZone>("Grove");
  }
  // Looks the zone up anew on each call and gives null once it is gone. A pointer kept from before
  // would dangle, since exhausted inner zones are destroyed within the hit.
  MiningZone* Inner(const std::string& name) { return w.Find(name) ? w.Find(name)->GetComponent<MiningZone>() : nullptr; }
};

TEST_F(Cluster, CollectsActiveChildrenAndTheirKindsOnce) {
  EXPECT_EQ(grove->ActiveCount(), 3);
  EXPECT_EQ(grove->Zones().size(), 3u);
  // A and C both give logs, which are listed once, in the order first met. Wool is missing because
  // its only zone is inactive.
  EXPECT_EQ(grove->AvailableThings(), (std::vector<ThingConfigPtr>{Kind("Logs"), Kind("Stone")}));
}

TEST_F(Cluster, HitsTheInnerZoneNearestToTheUnitAndRemovesExhaustedOnesAtOnce) {
  int changes = 0;
  grove->OnChange().Subscribe([&](IMiningZone* z) {
    // Listeners get the cluster, not the inner zone that ran out, so whoever holds the cluster
    // recognises it.
    EXPECT_EQ(z, grove);
    ++changes;
  });
  unit->transform().SetPosition({7, 0, 0});  // nearest to A at x = 8
  EXPECT_EQ(grove->GetClosestZone(unit->transform().position()), Inner("A"));
  MiningResult first = grove->Mine(*unit, 1, 2);
  ExpectNear(first.BlockPosition, {8, 0, 0});
  EXPECT_EQ(changes, 1);
  // The cluster's list shrinks within the same call, so the next hit cannot land on A. From x = 7,
  // B is now nearest at 3 m, against 5 m for C.
  EXPECT_EQ(grove->ActiveCount(), 2);
  EXPECT_EQ(Inner("A"), nullptr);  // destroyed at once
  EXPECT_TRUE(grove->CanMine());

  // B is nearest now; a hit that leaves it mineable is not the cluster's change.
  NearestBlock next = grove->GetNearest(*unit, 2);
  ExpectNear(next.BlockPosition, {10, 0, 0});
  EXPECT_EQ(next.ThingConfig, Kind("Stone"));
  grove->Mine(*unit, 1, 2);
  EXPECT_EQ(changes, 1);
  // B had 2 stones: the hit before left 1 and was silent, and this one empties it and raises the
  // second change.
  grove->Mine(*unit, 1, 2);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(grove->ActiveCount(), 1);
  // C takes three hits, and only the last raises a change, which brings the total to 3.
  for (int i = 0; i < 3; ++i) grove->Mine(*unit, 1, 2);
  EXPECT_FALSE(grove->CanMine());
  EXPECT_EQ(changes, 3);
  // An empty cluster answers with itself instead of null, so callers get a zone in either case and
  // must ask CanMine.
  EXPECT_EQ(grove->GetClosestZone({0, 0, 0}), grove);
  EXPECT_FALSE(grove->GetNearest(*unit, 2).Successes);
  EXPECT_FALSE(grove->Mine(*unit, 1, 2).Successes);
  w.Step();
  // Running out does not destroy the cluster's own object, even a frame later; only the inner
  // zones go.
  EXPECT_FALSE(grove->IsDestroyed());
  EXPECT_EQ(w.Find("C"), nullptr);
}

TEST_F(Cluster, RemoveCountWalksTheInnerZonesInOrder) {
  int changes = 0;
  grove->OnChange().Subscribe([&](IMiningZone*) { ++changes; });
  // A gives its 1 log, B holds stone, C gives 2 of its 3.
  EXPECT_EQ(grove->RemoveCount(*unit, Kind("Logs").get(), 3), 3);
  EXPECT_EQ(Inner("A"), nullptr);
  // B stands between the two log zones in the list and is passed over without losing durability.
  EXPECT_EQ(Inner("B")->Durability(), 2);
  EXPECT_EQ(Inner("C")->Durability(), 1);
  EXPECT_EQ(grove->ActiveCount(), 2);
  EXPECT_EQ(changes, 2);  // A's exhaustion, then the removal itself
  // C has one log left, so a request for 5 gives 1 and C goes too, leaving only B.
  EXPECT_EQ(grove->RemoveCount(*unit, Kind("Logs").get(), 5), 1);
  EXPECT_EQ(grove->ActiveCount(), 1);
}

}  // namespace
}  // namespace by
