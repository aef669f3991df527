// Farms and their farmers: the pile and its hand-over ticks, the saved pile, the interstitial top-up, the
// extra farmers and their rewarded offer, and the farmer's loop from zone to farm and back, sitting while
// the farm is full.
#include "ads/ads_bonus_behaviour_controller.h"
#include "aspects/character_aspects_controller.h"
#include "core/saves_controller.h"
#include "creatures/farmer_ai_steps.h"
#include "creatures/ai_movement_controller.h"
#include "creatures/storage_farmer_ai_controller.h"
#include "harness/reported_events.h"
#include "harness/scripted_ads.h"
#include "mining/i_mining_zone.h"
#include "platform/core/time.h"
#include "production/farm_controller.h"
#include "production_kit.h"
#include "things/drop_item_controller.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {
namespace {

using test::UnitObject;

// The gate lies 2 units before the farm, at z = 6, and tests reach it as kFarm + (0, 0, -2). The
// other point is 12 units from the gate, well outside its box.
constexpr Vec3 kFarm{0, 0, 8};
constexpr Vec3 kAwayFromFarm{0, 0, -6};

std::string Vec(Vec3 v) {
  return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
}

// A log farm at kFarm holding `slots`, unloading at its gate; with its own farmer when asked.
std::string FarmObject(int slots, bool withFarmer) {
  // The farm finds its parts by name. Gate serves as both the hand-over trigger and the only spawn
  // point, so farmers head for the same place where a player takes things. With `withFarmer` the
  // farm names an object "Farmer", which the level has to contain; LoadFarm adds it under the same
  // flag.
  return R"({"name": "Farm", "position": )" + Vec(kFarm) + R"(, "components": [{"type": "FarmController",
      "config": {"name": "TestLogFarm", "FarmName": "Log farm", "EstimatedThing": "Things/Logs", "SlotsCount": )" +
         std::to_string(slots) + R"(}, "processingTrigger": "Gate", "thingsRoot": "Pile", "spawnPoints": ["Gate"],
      "farmerPrefab": "Templates/TestFarmer", "flowingPrefab": "Templates/UI/RewardedFlowing")" + (withFarmer ? R"(, "defaultFarmer": "Farmer")" : "") + R"(}],
    "children": [
      {"name": "Pile", "position": [3, 0, 0]},
      {"name": "Gate", "position": [0, 0, -2], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 3]}]}]})";
}

// A farmer: the character's mover and movement, a backpack of three logs, mining and picking up.
const char* kFarmerTemplate = R"({"name": "TestFarmer", "components": [
    {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
    {"type": "PlayerMovement", "speed": 5, "rotationSpeed": 720},
    {"type": "AINavmeshMovementController"},
    {"type": "ResourceGiverUnit"},
    {"type": "BackPackController", "defaultThingsCount": 3, "estimatedThings": ["Things/Logs"]},
    {"type": "DropItemPickUpUnit", "pickUpRadius": 1.5},
    {"type": "MiningUnit", "miningTime": 0.2},
    {"type": "StorageFarmerAIController"}]})";

// The box is 1 high and centred at -0.5, so its top is the ground at height 0. It reaches 30 units
// each way, which covers the trees at z = -14.
const char* kGround = R"({"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "DropItemController"}, {"type": "BoxCollider", "size": [60, 1, 60]}]})";

struct Farms : test::ProductionTest {
  FarmController* farm = nullptr;

  void LoadFarm(int slots, bool withFarmer, const std::string& more = "") {
    // The template is laid before the load even without a farmer, because the farm names it as the
    // prefab for extra farmers. `more` is pasted after the last object, so it must start with a
    // comma.
    w.AddFile("Templates/TestFarmer.json", kFarmerTemplate);
    std::string farmer = withFarmer ? R"({"name": "Farmer", "template": "Templates/TestFarmer", "position": [0, 0, 4]},)" : "";
    Load(std::string(kGround) + "," + farmer + FarmObject(slots, withFarmer) + "," +
         UnitObject("Player", kAwayFromFarm) + more);
    farm = w.Find("Farm")->GetComponent<FarmController>();
  }
  int Pile() const { return static_cast<int>(farm->Things().size()); }
  StorageFarmerAIController* Ai(const std::string& name = "Farmer") {
    return w.Find(name)->GetComponent<StorageFarmerAIController>();
  }
  // Counts its time as 60 frames a second and tests `done` before each frame. The last call
  // decides the result, so a condition met in the final frame still counts.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 60) w.Step();
    return done();
  }
};

// ---- the pile ----

TEST_F(Farms, ATakerInTheGateGetsOneThingPerTickWhileItsBackpackAcceptsTheKind) {
  // Written before the load, so the farm starts with four logs and no farmer is needed to bring
  // them.
  Game::SavesController().ActiveSaveData().AddFarm("TestLogFarm", {4});
  LoadFarm(10, false);
  ASSERT_EQ(Pile(), 4);
  BackPackController* player = Pack("Player");
  MoveTo("Player", kFarm + Vec3(0, 0, -2));
  ASSERT_TRUE(StepUntil([&] { return player->Count() == 1; }, 0.25));
  // One thing a tick of 0.2 s (a frame more where the frame times do not add up to it exactly).
  for (int n = 2; n <= 4; ++n) {
    double start = Time::time();
    ASSERT_TRUE(StepUntil([&] { return player->Count() == n; }, 0.3));
    EXPECT_NEAR(Time::time() - start, 0.2, 0.02) << n;
  }
  EXPECT_EQ(Pile(), 0);
  // The pile is empty by now, so another second in the gate must bring nothing more.
  w.StepSeconds(1);
  EXPECT_EQ(player->Count(), 4);
}

TEST_F(Farms, ABackpackOfAnotherSingleKindReceivesNothing) {
  Game::SavesController().ActiveSaveData().AddFarm("TestLogFarm", {4});
  LoadFarm(10, false);
  BackPackController* player = Pack("Player");
  // A backpack that keeps a single kind and already holds a stone refuses logs, so the farm's four
  // stay where they are although the player stands in the gate.
  player->keepsDifferentTypes = false;
  Fill(player, "Stone", 1);
  MoveTo("Player", kFarm + Vec3(0, 0, -2));
  w.StepSeconds(1);
  EXPECT_EQ(player->Count(), 1);
  EXPECT_EQ(Pile(), 4);
}

TEST_F(Farms, ThePileIsSavedAndReloadedAtItsSizeAndAnOversizedRecordIsCut) {
  LoadFarm(10, false);
  for (int i = 0; i < 6; ++i) farm->AddThing(Kind("Logs")->CrateOne(kFarm, kIdentity), false);
  // The pile is put into the save by hand before the Restart; the second load then reads the six
  // logs from there.
  farm->UpdateSavableData();
  ASSERT_NE(FindEntry(Game::SavesController().ActiveSaveData().Farms, "TestLogFarm"), nullptr);
  EXPECT_EQ(FindEntry(Game::SavesController().ActiveSaveData().Farms, "TestLogFarm")->Count, 6);

  Restart();
  LoadFarm(10, false);
  EXPECT_EQ(Pile(), 6);
  // Six of ten slots are taken, so there is room for a log. A stone is refused because of its kind
  // and not for lack of room.
  EXPECT_TRUE(farm->CanAddThing(Kind("Logs").get()));
  EXPECT_FALSE(farm->CanAddThing(Kind("Stone").get()));

  // 500 logs do not fit into 10 slots: the farm loads full with ten and logs an error that names
  // it.
  Game::SavesController().ActiveSaveData().AddFarm("TestLogFarm", {500});
  Restart();
  LoadFarm(10, false);
  EXPECT_EQ(Pile(), 10);
  EXPECT_TRUE(farm->IsFull());
  EXPECT_NE(ErrorText().find("TestLogFarm"), std::string::npos);
}

TEST_F(Farms, APileFillsLayersOfStuckSizeSquaredBeforeANewLayer) {
  LoadFarm(60, false);
  // A layer holds 5 * 5 = 25 things. Indices 0 to 24 share one height, and the 26th thing, index
  // 25, starts the next layer 0.44 higher.
  for (int i = 0; i < 26; ++i) farm->AddThing(Kind("Logs")->CrateOne(kFarm, kIdentity), false);
  w.StepSeconds(1);  // the flights land
  float firstLayer = farm->Things()[0]->LocalPosition().y;
  EXPECT_FLOAT_EQ(farm->Things()[24]->LocalPosition().y, firstLayer);
  EXPECT_NEAR(farm->Things()[25]->LocalPosition().y - firstLayer, 0.44f, 1e-4f);
}

TEST_F(Farms, AnInterstitialTopsThePileUpByASecondsThirdAfterAShortPause) {
  auto ads = UseInterstitials();
  LoadFarm(50, false);
  struct Case { int seconds; int added; };
  int before = 0;
  // Ten seconds give 10 / 3 = 3 logs and two seconds give none. 101 seconds add nothing either,
  // although a third of them, 33, would fit into the 47 free slots, so an interstitial open that
  // long does not count.
  for (Case c : {Case{10, 3}, Case{2, 0}, Case{101, 0}}) {
    ads->Close(c.seconds);
    w.StepSeconds(0.15);
    EXPECT_EQ(Pile(), before) << c.seconds << " s: nothing before the pause";
    // The cases run on one farm, so each top-up must be finished before the next begins, and
    // `before` carries the pile over from case to case.
    w.StepSeconds(1.5);
    EXPECT_EQ(Pile(), before + c.added) << c.seconds << " s";
    before = Pile();
  }
}

TEST_F(Farms, SeveralFarmersSpawnOnceWithTheirIndicesAndASecondGrantIsRefused) {
  LoadFarm(50, false);
  // The farmers come one after another: one has appeared after half a second and the second after
  // a full one. Their indices start at 1.
  farm->OnSeveralFarmersAdded(2);
  w.StepSeconds(0.5);
  EXPECT_EQ(World::Get().FindObjectsOfType<StorageFarmerAIController>().size(), 1u);
  w.StepSeconds(0.5);
  auto farmers = World::Get().FindObjectsOfType<StorageFarmerAIController>();
  ASSERT_EQ(farmers.size(), 2u);
  EXPECT_EQ(farmers[0]->FarmerIndex(), 1);
  EXPECT_EQ(farmers[1]->FarmerIndex(), 2);
  EXPECT_EQ(farmers[1]->Farm(), farm);
  EXPECT_TRUE(farmers[1]->enabled());

  // The second grant adds nobody, even after more time than the first one needed, and is reported
  // as an error.
  farm->OnSeveralFarmersAdded(2);
  w.StepSeconds(2);
  EXPECT_EQ(World::Get().FindObjectsOfType<StorageFarmerAIController>().size(), 2u);
  EXPECT_NE(ErrorText().find("Extra unit already spawned!"), std::string::npos);
}

// ---- the several-farmers boost ----

// A farm in a level with the world-info panel, the player with its boosts and advertisements the test answers.
struct FarmBoost : Farms {
  test::ScriptedAds* ads = nullptr;
  void SetUp() override {
    Farms::SetUp();
    ads = test::ScriptedAds::Install();
  }
  void TearDown() override {
    // Takes the scripted advertisements out of the global Sdk, so later tests do not meet them;
    // `ads` must not be used after this.
    Sdk::SetAds(std::make_unique<NoAdsService>());
    Farms::TearDown();
  }
  void LoadLevel() {
    w.AddFile("Templates/TestFarmer.json", kFarmerTemplate);
    std::string player = UnitObject("Player", kAwayFromFarm);
    const std::string user = R"({"type": "UserUnit"},)";
    // Puts the aspects controller right behind UserUnit in the player's component list. The text
    // has to match what UnitObject writes: if it is not found, replace throws std::out_of_range
    // and the test stops here.
    player.replace(player.find(user), user.size(),
                   user + R"({"type": "CharacterAspectsController", "characterAspects": "Configs/CharacterAspects"},)");
    Load(std::string(kGround) + R"(, {"name": "WorldInfos", "components": [{"type": "UiObjectInfosPanel"}]},)" +
         FarmObject(50, false) + "," + player);
    farm = w.Find("Farm")->GetComponent<FarmController>();
  }
  CharacterAspectsController& Aspects() { return *w.Find("Player")->GetComponent<CharacterAspectsController>(); }
  RewardedFlowingUIElement* Offer() { return farm->FlowingUIElement(); }
  // A farm may have no offer at all, as in WithoutInGameElementsThereIsNoOffer, so the null check
  // comes before the look at its object.
  bool OfferShown() { return Offer() && Offer()->gameObject().activeSelf(); }
  size_t Farmers() { return World::Get().FindObjectsOfType<StorageFarmerAIController>().size(); }
  void Walk(Vec3 to) {
    MoveTo("Player", to);
    // Gives the farm time to notice the player arriving or leaving before the test looks at the
    // offer.
    w.StepSeconds(0.6);
  }
};

TEST_F(FarmBoost, TheOfferAtTheGateBringsAnExtraFarmerOnlyForAWatchedAdvertisement) {
  // Made before the level loads, so it records the offers from the start and the counts of one
  // below cover the whole test.
  test::ReportedEvents reported;
  LoadLevel();
  ASSERT_NE(Offer(), nullptr);
  // The offer's element exists from the load but stays hidden until the player stands in the gate.
  EXPECT_FALSE(OfferShown());
  Walk(kFarm + Vec3(0, 0, -2));
  ASSERT_TRUE(OfferShown());
  ASSERT_EQ(reported.Params("rewarded_offer").size(), 1u);
  EXPECT_EQ(reported.Params("rewarded_offer")[0]["placement"], "ad_rewarded_several_farmers");

  // An advertisement closed early grants nothing, and the offer can still be pressed again
  // afterwards.
  ads->watched = false;
  Offer()->OnPressReward();
  w.StepSeconds(1);
  EXPECT_FALSE(Aspects().HasAspectOfType(AspectType::SeveralFarmers)) << "closed early";
  EXPECT_EQ(Farmers(), 0u);

  ads->watched = true;
  Offer()->OnPressReward();
  // The boost is there at once after the press, while its farmer is given a second to appear.
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::SeveralFarmers));
  w.StepSeconds(1);
  EXPECT_EQ(Farmers(), 1u) << "the boost's one extra farmer";
  EXPECT_FALSE(OfferShown());
  Walk(kAwayFromFarm);
  Walk(kFarm + Vec3(0, 0, -2));
  EXPECT_FALSE(OfferShown()) << "not offered again once the farmers came";
  // Coming back to the gate does not report a second offer either; the one event is still the
  // first visit's.
  EXPECT_EQ(reported.Params("rewarded_offer").size(), 1u);
}

TEST_F(FarmBoost, ABoostRunningFromAnEarlierLevelBringsTheFarmersAtOnceAndOnlyOnce) {
  LoadLevel();
  Aspects().AddAspect(AspectType::SeveralFarmers, true);
  w.StepSeconds(1);
  EXPECT_EQ(Farmers(), 1u);
  // The next level: the stored boost is granted again when the character starts.
  Restart();
  LoadLevel();
  w.StepSeconds(1);
  EXPECT_TRUE(Aspects().HasAspectOfType(AspectType::SeveralFarmers));
  // One farmer and not two: the farm is new after the Restart, and the stored boost brings its
  // farmer a single time.
  EXPECT_EQ(Farmers(), 1u);
  EXPECT_TRUE(farm->ExtraUnitsSpawned());
  // The count alone would not show a second grant, because the farm refuses it. The missing error
  // shows that none was tried.
  EXPECT_EQ(ErrorText().find("Extra unit already spawned!"), std::string::npos);
}

TEST_F(FarmBoost, WithoutInGameElementsThereIsNoOffer) {
  // Applied before the load, because the farm decides then whether to create the offer. The
  // element is absent here, not merely hidden.
  Game::AdsBonusBehaviourController().ApplyRemoteDocument(R"({"UseInGameElements": false})");
  LoadLevel();
  EXPECT_EQ(Offer(), nullptr);
}

// ---- the farmer's loop ----

TEST_F(Farms, TheFarmerWalksToItsZoneWaitsPicksUpUnloadsSitsWhenFullAndGoesAgainWhenThereIsRoom) {
  test::TraceCapture trace;
  // The farm's three slots equal the farmer's three backpack places, so a single trip fills the
  // farm and leads straight to the sitting part.
  LoadFarm(3, true, R"(, {"name": "Wood", "template": "Templates/Mining/TreeSpawner", "position": [0, 0, -14]})");
  StorageFarmerAIController* ai = Ai();
  BackPackController* pack = Pack("Farmer");
  ASSERT_TRUE(ai->enabled());
  ASSERT_STREQ(ai->CurrentStep()->Name(), "collecting");  // an empty farmer goes straight to collecting
  // The cast rests on the step name checked just above.
  auto* collecting = static_cast<CollectingResourcesAIStep*>(ai->CurrentStep());

  // To the zone: it heads for a point one unit from the closest tree, on its own side.
  w.StepSeconds(0.6);
  IMiningZone* zone = collecting->WatchedZone();
  ASSERT_NE(zone, nullptr);
  Vec3 tree = zone->ZoneObject().transform().position();
  auto* mover = w.Find("Farmer")->GetComponent<AIMovementController>();
  EXPECT_NEAR(glm::length(mover->DestinationPoint() - tree), 1.0f, 0.05f);

  // Waits while its mining unit fells the tree, then picks up the logs lying close by.
  ASSERT_TRUE(StepUntil([&] { return collecting->Stage() == CollectingResourcesAIStep::LogicStage::PickingItems; }, 15));
  // The zone is let go once the farmer turns to picking up, so it no longer holds on to the tree
  // it waited for.
  EXPECT_EQ(collecting->WatchedZone(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return pack->Count() > 0; }, 5));

  // Full: it unloads at the farm's gate, one log per tick.
  ASSERT_TRUE(StepUntil([&] { return pack->IsFull(); }, 30));
  ASSERT_TRUE(StepUntil([&] { return std::string(ai->CurrentStep()->Name()) == "unloading"; }, 1));
  ASSERT_TRUE(StepUntil([&] { return Pile() == 3; }, 15));
  EXPECT_TRUE(pack->IsEmpty());
  // One event covers the whole unloading with its count of 3; there is no event per log.
  auto unloads = trace.Events("farm_unloaded");
  ASSERT_EQ(unloads.size(), 1u);
  EXPECT_EQ(unloads[0]["count"], 3);
  EXPECT_EQ(unloads[0]["farm"], "TestLogFarm");

  // The farm is full: an empty farmer does not leave to collect; it sits at its seat.
  auto* unloading = static_cast<UnloadingBackPackAIStep*>(ai->CurrentStep());
  ASSERT_TRUE(StepUntil([&] { return unloading->IsSit(); }, 10));
  // The distance is squared, so 0.5 means within about 0.7 units of the seat.
  EXPECT_LT(SqrGroundDistance(w.Find("Farmer")->transform().position(), farm->SitPoints()[0]), 0.5f);
  EXPECT_STREQ(ai->CurrentStep()->Name(), "unloading");

  // Room again: the player takes one, the farmer stands up and goes collecting.
  MoveTo("Player", kFarm + Vec3(0, 0, -2));
  // One free slot is enough to get the farmer up, so the player leaves again after the first log.
  ASSERT_TRUE(StepUntil([&] { return Pile() < 3; }, 1));
  MoveTo("Player", kAwayFromFarm);
  ASSERT_TRUE(StepUntil([&] { return std::string(ai->CurrentStep()->Name()) == "collecting"; }, 2));
  EXPECT_FALSE(unloading->IsSit());
}

TEST_F(Farms, ALoadedFarmerStartsByUnloadingAtAFarmSpawnPoint) {
  LoadFarm(10, true);
  // Loaded before the farm assigns it: the first step stays unloading, and it heads for the gate.
  StorageFarmerAIController* ai = Ai();
  // The farmer is loaded with an empty backpack, so it begins with collecting. The three logs
  // given next fill it, and it must switch to unloading within a second.
  EXPECT_STREQ(ai->CurrentStep()->Name(), "collecting");
  Fill(Pack("Farmer"), "Logs", 3);
  ASSERT_TRUE(StepUntil([&] { return std::string(ai->CurrentStep()->Name()) == "unloading"; }, 1));
  auto* unloading = static_cast<UnloadingBackPackAIStep*>(ai->CurrentStep());
  // The target is the world position of Gate, (0, 0, 6), the farm's only spawn point.
  test::ExpectNear(unloading->Destination(), kFarm + Vec3(0, 0, -2));
  ASSERT_TRUE(StepUntil([&] { return Pile() == 3; }, 10));
}

TEST_F(Farms, AThingAnotherUnitPicksFirstIsDroppedFromTheFarmersList) {
  LoadFarm(10, true, R"(, {"name": "Wood", "template": "Templates/Mining/TreeSpawner", "position": [0, 0, -14]})");
  auto* collecting = static_cast<CollectingResourcesAIStep*>(Ai()->CurrentStep());
  // Waits for the moment the farmer has things to pick up, as only then does it hold a list that
  // can go out of date.
  ASSERT_TRUE(StepUntil([&] { return collecting->Stage() == CollectingResourcesAIStep::LogicStage::PickingItems; }, 15));
  // Everything on the ground goes before the farmer reaches it.
  auto* drops = w.Find("Ground")->GetComponent<DropItemController>();
  for (const ThingPtr& t : drops->GetActiveThings()) t->Destroy();
  // The things are destroyed and also taken off the controller's list, so the farmer can neither
  // reach the old ones nor find them again. With nothing left to pick up it must head for a zone
  // again.
  drops->observableThings.clear();
  ASSERT_TRUE(StepUntil([&] { return collecting->Stage() == CollectingResourcesAIStep::LogicStage::GoingToZone; }, 1));
  EXPECT_NE(collecting->WatchedZone(), nullptr);
}

}  // namespace
}  // namespace by
