// The mining interstitial: when a hit may show it, and the things that make up for the seconds it took.
#include "mining/mining_unit.h"
#include "mining/mining_zone.h"
#include "mining/mining_zone_spawner.h"
#include "mining_test_kit.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

struct MiningAds : test::MiningTest {
  std::shared_ptr<test::ScriptedInterstitials> ads = std::make_shared<test::ScriptedInterstitials>();
  GameObject* character = nullptr;
  MiningUnit* unit = nullptr;
  BackPackController* pack = nullptr;
  MiningZoneSpawner* spawner = nullptr;
  MiningZone* current = nullptr;

  void SetUp() override {
    // Trees of ten logs on six cells around the origin, each reaching 1.5 around its foot.
    w.AddFile("Templates/AdsTree.json", R"({"name": "AdsTree", "components": [
        {"type": "MiningZone", "thingToSpawn": "Things/Logs"}, {"type": "Durability", "maxDurability": 10},
        {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 3]}]})");
    test::MiningTest::SetUp();
    IMiningInterstitials::SetService(ads);
  }
  // The character carries `carried` logs in a backpack of 27 and stands on the first tree's cell.
  void LoadScene(int carried, bool showAds = true) {
    Load(R"({"name": "Woods", "components": [{"type": "MiningZoneSpawner", "count": 3, "userSpawnLockRadius": 0,
          "spawnBounds": {"center": [0, 0, 0], "extents": [1, 0, 1]}, "zonePrefabs": ["Templates/AdsTree"]}]},
        {"name": "Character", "position": [30, 0, 30], "components": [
          {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8},
          {"type": "UserUnit"},
          {"type": "BackPackController", "thingContainerType": "UserUnit"},
          {"type": "MiningUnit", "miningTime": 0.5, "showAdsOnMine": )" +
         std::string(showAds ? "true" : "false") + "}]}");
    character = w.Find("Character");
    unit = character->GetComponent<MiningUnit>();
    pack = character->GetComponent<BackPackController>();
    spawner = Get<MiningZoneSpawner>("Woods");
    for (int i = 0; i < carried; ++i) pack->AddThing(Kind("Logs")->CrateOne(Vec3(30, 0, 30), kIdentity), false);
    w.Step();
    IMiningZone* first = spawner->GetActiveZones().front();
    character->transform().SetPosition(first->ZoneObject().transform().position());
    w.Step();
    current = dynamic_cast<MiningZone*>(unit->CurrentMiningZone());
    ASSERT_TRUE(current);
  }
  void HitOnce() {
    int before = current->Durability();
    for (int i = 0; i < 60 && current->Durability() == before; ++i) w.Step();
    ASSERT_EQ(current->Durability(), before - 1);
  }
  int TotalDurability() const {
    int sum = 0;
    for (IMiningZone* zone : spawner->GetActiveZones()) sum += dynamic_cast<MiningZone*>(zone)->Durability();
    return sum;
  }
};

TEST_F(MiningAds, SevenSecondsWithRoomGiveSevenLogsAndTakeSevenFromTheZones) {
  LoadScene(7);  // 20 free slots
  HitOnce();
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(ads->listeners(), 1u);
  int before = TotalDurability();
  ads->Close(7);
  EXPECT_EQ(pack->Count(), 14);
  for (auto& thing : pack->MyThings()) EXPECT_EQ(thing->Config(), Kind("Logs"));
  EXPECT_EQ(current->Durability(), 2);  // the current zone first
  EXPECT_EQ(TotalDurability(), before - 7);
  EXPECT_EQ(ads->listeners(), 0u);
  ads->Close(7);  // later interstitials are not this unit's
  EXPECT_EQ(pack->Count(), 14);
}

TEST_F(MiningAds, WhatTheCurrentZoneLacksComesFromTreesNearby) {
  LoadScene(7);
  HitOnce();
  current->RemoveCount(*unit, Kind("Logs").get(), 5);  // 4 left
  int before = TotalDurability();
  ads->Close(7);
  EXPECT_EQ(pack->Count(), 14);
  // The exhausted tree was replaced by a fresh one of 10; 7 were taken in all.
  EXPECT_FALSE(current->IsAlive());
  EXPECT_EQ(TotalDurability(), before - 4 + 10 - 3);
}

TEST_F(MiningAds, AFullBackpackStopsTheRewardAndNothingIsTaken) {
  LoadScene(24);  // 3 free slots
  ads->freeSlotsToShow = 3;
  HitOnce();
  ASSERT_EQ(ads->shown, 1);
  int before = TotalDurability();
  ads->Close(7);
  EXPECT_EQ(pack->Count(), 27);
  EXPECT_EQ(TotalDurability(), before);
}

TEST_F(MiningAds, NoInterstitialWithoutRoomPermissionOrTheUnitsConsent) {
  LoadScene(24);  // 3 free slots, 10 needed
  HitOnce();
  EXPECT_EQ(ads->shown, 0);
  ads->freeSlotsToShow = 3;
  ads->able = false;
  HitOnce();
  EXPECT_EQ(ads->shown, 0);
  ads->able = true;
  HitOnce();
  HitOnce();
  EXPECT_EQ(ads->shown, 2);
  EXPECT_EQ(ads->listeners(), 1u);  // one reward, however many hits asked
}

TEST_F(MiningAds, AUnitThatMayNotShowAdsNeverAsks) {
  LoadScene(0, false);
  HitOnce();
  EXPECT_EQ(ads->shown, 0);
}

TEST_F(MiningAds, NoRewardKindGivesNothing) {
  LoadScene(7);
  HitOnce();
  unit->ClearAdsMiningItem();  // the player handed things to a factory
  int before = TotalDurability();
  ads->Close(7);
  EXPECT_EQ(pack->Count(), 7);
  EXPECT_EQ(TotalDurability(), before);
}

}  // namespace
}  // namespace by
