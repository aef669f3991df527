/*
 * Follows things on the ground from the drop to the pick-up. The ground controller flies a dropped
 * thing to its spot and holds it until its lock has run out and an enabled unit in reach accepts
 * it. The thing then goes to that unit's backpack, or, for coin kinds taken by the player, is
 * destroyed and paid as money. Time passes only when a test steps the world, so waits are chosen
 * just before or after a limit. Tests that need the player out of the way move the character far
 * off first.
 */
#include "core/player_money_controller.h"
#include "harness/reported_events.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "things/drop_item_controller.h"
#include "things/drop_item_pick_up_unit.h"
#include "things/thing_sizes.h"
#include "things/things_position_manager.h"
#include "ui/money_info_block.h"
#include "unit_scene.h"

namespace by {
namespace {

using test::ExpectNear;

// The player and the backpack come from UnitScene; this adds the ground controller and a shortcut
// for drops. The default lock of 0.5 s is as long as the flight, so by default a thing has reached
// its spot before it can be taken.
struct DropItems : test::UnitScene {
  DropItemController* ground = nullptr;
  void SetUp() override {
    test::UnitScene::SetUp();
    Load(R"({"name": "Ground", "components": [{"type": "DropItemController"}]})");
    ground = w.Find("Ground")->GetComponent<DropItemController>();
  }
  // A thing mined at `from` that lands at `spot` and may be taken after `lock` seconds.
  ThingPtr Drop(const std::string& kind, Vec3 spot, float lock = 0.5f, Vec3 from = {0, 1, 20}) {
    ThingPtr t = Make(kind, from);
    ground->AddItem(t, spot, lock);
    return t;
  }
  int Money() const { return Game::PlayerMoneyController().MoneyCount(); }
  test::ReportedEvents reported;
};

TEST_F(DropItems, ADroppedThingFliesToItsSpotSmallAndSpinsThere) {
  // The character stands far away so that the log is still on the ground after its lock ends.
  TeleportTo({30, 0, 0});
  ThingPtr log = Drop("Logs", {4, 0.5f, 4});
  EXPECT_EQ(log->State(), ThingState::Dropped);
  EXPECT_TRUE(ground->ContainsThing(log.get()));
  w.StepSeconds(0.5);
  ExpectNear(log->Position(), {4, 0.5f, 4});
  Quat before = log->Rotation();
  w.StepSeconds(1);
  // One second of spinning turns the thing by 45 degrees.
  EXPECT_NEAR(Angle(before, log->Rotation()), 45, 1);
  ExpectNear(log->LocalScale(), GlobalConstants::Things::GROUND_SIZE);  // after the landing punch
  ThingPtr far = Make("Stone", {2, 3, 1});
  ground->AddItem(far);  // no spot given: the transfer radius away on the ground plane
  w.StepSeconds(0.5);
  // From (2, 3, 1) the spot is 3 further along both x and z, at height 0.5, whatever height the
  // thing started from.
  ExpectNear(far->Position(), {5, 0.5f, 4});
}

TEST_F(DropItems, AThingIsNotPickedUpDuringItsLockEvenUnderTheCharacter) {
  ThingPtr log = Drop("Logs", {0.5f, 0.5f, 0});
  // 0.45 s is still inside the 0.5 s lock; the 0.1 s below brings the time to 0.55 s, just past
  // it.
  w.StepSeconds(0.45);
  EXPECT_TRUE(pack->IsEmpty());
  w.StepSeconds(0.1);
  EXPECT_EQ(pack->Count(), 1);
  EXPECT_EQ(log->State(), ThingState::Default);
  EXPECT_FALSE(ground->ContainsThing(log.get()));
  w.StepSeconds(1.5);
  ExpectNear(log->Position(), Vec3(0, 1.2f, -0.45f));  // first cell on the back
}

TEST_F(DropItems, AThingStillFlyingToTheGroundIsCaughtOnTheWayAndLandsOnTheBack) {
  auto* manager = w.Find("Things")->GetComponent<ThingsPositionManager>();
  ThingPtr log = Make("Logs", {-3, 1, 0});
  // The path from x = -3 to x = 3 passes over the character at the origin, and a lock of 0 allows
  // the catch in flight.
  ground->AddItem(log, Vec3(3, 0.5f, 0), 0);
  w.StepSeconds(0.25);  // over the character's head
  EXPECT_FALSE(ground->ContainsThing(log.get()));
  EXPECT_EQ(pack->MyThings(), std::vector<ThingPtr>{log});
  // One task means the flight to the back has replaced the flight to the ground. Two tasks would
  // pull the same thing to two places.
  EXPECT_EQ(manager->tasks.size(), 1u);
  w.StepSeconds(0.5);
  EXPECT_TRUE(manager->tasks.empty());
  ExpectNear(log->Position(), Vec3(0, 1.2f, -0.45f));
}

TEST_F(DropItems, OnlyThingsStrictlyInsideThePickUpRadiusAreTaken) {
  // The radius is 2: the log at exactly 2 stays and the one at 1.99 goes. Both lie at the
  // character's height, so the distance is along x alone.
  ThingPtr edge = Drop("Logs", {2, 0, 0}, 0);
  ThingPtr inside = Drop("Logs", {1.99f, 0, 0}, 0);
  w.StepSeconds(0.6);
  EXPECT_TRUE(ground->ContainsThing(edge.get()));
  EXPECT_FALSE(ground->ContainsThing(inside.get()));
}

TEST_F(DropItems, AFullBackpackLeavesThingsOnTheGroundButCoinsArePaidAtOnce) {
  // 27 things fill the backpack, so the log has to wait, while coin kinds need no cell.
  Fill("Logs", 27);
  ThingPtr log = Drop("Logs", {1, 0.5f, 0});
  ThingPtr coin = Drop("Coins", {-1, 0.5f, 0});
  ThingPtr gem = Drop("Gems", {0, 0.5f, 1});
  int before = Money();
  w.StepSeconds(1);
  EXPECT_TRUE(ground->ContainsThing(log.get()));
  // The coin pays 1 and the gem 5.
  EXPECT_EQ(Money(), before + 1 + 5);
  EXPECT_TRUE(coin->IsDestroyed());
  EXPECT_TRUE(gem->IsDestroyed());
  EXPECT_EQ(ground->GetActiveThings(), std::vector<ThingPtr>{log});
  const auto& events = reported.all();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["params"]["place"], "pickupResource");
  // A null kind takes a thing of any kind. One free cell is enough for the waiting log to be
  // picked up in the very next step, without the character moving.
  pack->GetThing(nullptr)->Destroy();
  w.Step();
  EXPECT_FALSE(ground->ContainsThing(log.get()));
  EXPECT_EQ(pack->MyThings().back(), log);
}

// The level's camera and the money counter, laid out for twice the screen's size (half a pixel per
// canvas unit), with the ground.
struct CoinFlights : DropItems {
  MoneyInfoBlock* block = nullptr;
  void SetUp() override {
    // This calls UnitScene's SetUp and not DropItems', which would load a scene with a ground
    // controller of its own; the scene below already has one.
    test::UnitScene::SetUp();
    std::string reference = std::to_string(2 * Screen::width()) + ", " + std::to_string(2 * Screen::height());
    Load(R"({"name": "Cam", "position": [0, 10, -10], "rotation": [45, 0, 0], "components": [{"type": "Camera"}]},
        {"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [)" +
         reference + R"(]}],
         "children": [{"name": "Block", "components": [{"type": "MoneyInfoBlock", "counterText": "Count",
            "flyingMoneyController": {"flyingMoneyPrefab": "Templates/UI/FlyingCoin", "targetTransform": "Icon",
                                      "spawnParent": "Coins", "flyMoneySpread": 0}}],
           "children": [{"name": "Icon", "position": [1000, 1900, 0]},
                        {"name": "Count", "components": [{"type": "Text"}]}]},
          {"name": "Coins"}]},
        {"name": "Ground", "components": [{"type": "DropItemController"}]})");
    ground = w.Find("Ground")->GetComponent<DropItemController>();
    block = World::Get().FindObjectOfType<MoneyInfoBlock>();
  }
};

TEST_F(CoinFlights, EachCoinKindPickedUpFliesOneCoinFromWhereItLayOnScreen) {
  auto& coins = block->flyingMoneyController;
  for (const char* kind : {"Coins", "Gems"}) {
    SCOPED_TRACE(kind);
    // The wait lets the previous kind's coin finish its flight, so the count below starts from
    // zero.
    w.StepSeconds(10);
    ASSERT_EQ(coins.ActiveCount(), 0);
    Vec3 spot{-1, 0.5f, 1};
    ThingPtr thing = Drop(kind, spot);
    while (!thing->IsDestroyed()) w.Step();
    // The steps stop in the frame that destroys the thing, so the coin has barely left its start.
    // A gem is worth 5 but also flies a single coin; with flyMoneySpread at 0 there is no scatter
    // to allow for.
    ASSERT_EQ(coins.ActiveCount(), 1);
    Vec3 screen = Camera::main()->WorldToScreenPoint(spot);
    Vec3 at = coins.Active()[0].Transform->transform().position();
    EXPECT_NEAR(at.x, screen.x, 40);  // one frame of flight from the screen point
    EXPECT_NEAR(at.y, screen.y, 40);
  }
  EXPECT_EQ(block->flyCountDecrease, 5);  // the gem's worth
}

TEST_F(DropItems, PickUpsPlayTheCharactersPickSoundForCarriedThingsAndForCoins) {
  Drop("Logs", {1, 0.5f, 0});
  Drop("Coins", {-1, 0.5f, 0});
  w.StepSeconds(1);
  EXPECT_EQ(sounds->Count("pick"), 2);
  pack->AddThing(Make("Logs"), false);  // loading a save, spawners: silent
  EXPECT_EQ(sounds->Count("pick"), 2);
}

TEST_F(DropItems, OtherUnitsCarryCoinKindsAsThingsWithoutPayment) {
  GameObject* farmer = Instantiate(Resources::LoadTemplate("Templates/TestHelper"), Vec3(10, 0, 0), kIdentity);
  farmer->AddComponent<DropItemPickUpUnit>();
  auto* farmerPack = farmer->GetComponent<BackPackController>();
  // With the player at x = 30, only the farmer at x = 10 is in reach of the coin.
  TeleportTo({30, 0, 0});
  ThingPtr coin = Drop("Coins", {10.5f, 0.5f, 0});
  int before = Money();
  w.StepSeconds(1);
  EXPECT_EQ(Money(), before);
  EXPECT_EQ(farmerPack->MyThings(), std::vector<ThingPtr>{coin});
  EXPECT_EQ(coin->Visual()->name, "Coins(Clone)");  // carried with its normal look
}

TEST_F(DropItems, TheFiftyFirstThingOnTheGroundRemovesTheOldest) {
  TeleportTo({30, 0, 0});
  std::vector<ThingPtr> dropped;
  // The spots form rows of ten: x runs from 0 to 9 and z from -10 to -5. i = 50 lands at (0, 0.5,
  // -5), far from the character.
  for (int i = 0; i < 51; ++i) dropped.push_back(Drop("Stone", {float(i % 10), 0.5f, float(i / 10) - 10}));
  EXPECT_EQ(ground->observableThings.size(), 50u);
  // The oldest is removed inside the call that adds the 51st, before any step. The second of
  // stepping below shows that its unfinished flight raises no error.
  EXPECT_TRUE(dropped[0]->IsDestroyed());
  EXPECT_FALSE(ground->ContainsThing(dropped[0].get()));
  EXPECT_EQ(ground->GetActiveThings().front(), dropped[1]);
  EXPECT_EQ(ground->GetActiveThings().back(), dropped[50]);
  w.StepSeconds(1);
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(DropItems, AUnitThatMayNotTakeItemsLeavesThemForTheNextUnit) {
  // The zombie's unit is served after the player's: take the player's away and bring it back behind it.
  auto* playerUnit = player->GetComponent<DropItemPickUpUnit>();
  playerUnit->SetEnabled(false);
  GameObject* zombie = Instantiate(Resources::LoadTemplate("Templates/TestHelper"), Vec3(10, 0, 0), kIdentity);
  auto* zombieUnit = zombie->AddComponent<DropItemPickUpUnit>();
  // The zombie's backpack is empty and could hold the log; this flag alone makes the unit refuse.
  zombieUnit->AbleGetItems = false;
  playerUnit->SetEnabled(true);
  // Character and zombie are both 0.5 from the log, so distance does not decide. The refusal of
  // the unit asked first must not end the search.
  TeleportTo({11, 0, 0});
  ThingPtr log = Drop("Logs", {10.5f, 0.5f, 0});
  w.StepSeconds(1);
  EXPECT_TRUE(zombie->GetComponent<BackPackController>()->IsEmpty());
  EXPECT_EQ(pack->Count(), 1);
}

TEST_F(DropItems, UnitsAreServedInTheOrderTheyWereEnabledAndADisabledUnitTakesNothing) {
  GameObject* farmer = Instantiate(Resources::LoadTemplate("Templates/TestHelper"), Vec3(0, 0, 1), kIdentity);
  auto* farmerUnit = farmer->AddComponent<DropItemPickUpUnit>();
  // The spot lies midway between the player at z = 0 and the farmer at z = 1, so only the order of
  // enabling can decide.
  ThingPtr first = Drop("Wool", {0, 0.5f, 0.5f});
  w.StepSeconds(1);
  EXPECT_EQ(pack->MyThings(), std::vector<ThingPtr>{first});  // the player was enabled first
  player->GetComponent<DropItemPickUpUnit>()->SetEnabled(false);
  ThingPtr second = Drop("Wool", {0, 0.5f, 0.5f});
  w.StepSeconds(1);
  EXPECT_EQ(farmer->GetComponent<BackPackController>()->MyThings(), std::vector<ThingPtr>{second});
  farmerUnit->SetEnabled(false);
  // Both units are disabled now, so the thing stays even after its lock has ended.
  ThingPtr third = Drop("Wool", {0, 0.5f, 0.5f});
  w.StepSeconds(1);
  EXPECT_TRUE(ground->ContainsThing(third.get()));
}

TEST_F(DropItems, APickUpUnitForwardsToItsUnitsBackpackAndReportsItsType) {
  auto* unit = player->GetComponent<DropItemPickUpUnit>();
  EXPECT_EQ(unit->ThingContainerType(), ThingContainerType::UserUnit);
  EXPECT_TRUE(unit->IsEmpty());
  unit->AddThing(Make("Bread"), false);
  EXPECT_EQ(pack->Count(), 1);
  EXPECT_TRUE(unit->ContainsThing(Kind("Bread").get()));
  EXPECT_EQ(unit->CountOfThings(nullptr), 1);
  unit->AbleGetItems = false;
  // The flag closes the unit only; the backpack behind it still accepts the same kind, and things
  // can still be taken out through the unit.
  EXPECT_FALSE(unit->CanAddThing(Kind("Bread").get()));
  EXPECT_TRUE(pack->CanAddThing(Kind("Bread").get()));
  EXPECT_EQ(unit->GetThing(nullptr)->Config(), Kind("Bread"));
  EXPECT_TRUE(pack->IsEmpty());
}

}  // namespace
}  // namespace by
