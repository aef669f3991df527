/*
 * Checks the trigger volumes that move things in or out of a backpack: storages, spawners, the
 * trash can and the colouring spot, and then the outlines on carried things. A test fills the
 * backpack, teleports the character into a volume and steps the world, since a contact starts or
 * ends only in a step. The first transfer may come in that same step, and the later ones follow at
 * the trigger's own pace until the unit leaves, the backpack is full or empty, or the source is
 * worn out. Pace is measured in frames between changes of a count.
 */
#include "core/user_unit.h"
#include "platform/render/data/outline.h"
#include "things/coloring_trigger.h"
#include "things/spawn_trigger.h"
#include "things/thing_storage.h"
#include "things/trash_can_trigger.h"
#include "unit_scene.h"

namespace by {
namespace {

using test::ExpectNear;

// A storage at x = 10 with its put-in volume there and its take-out volume at x = 20.
const char* kStorage = R"({"name": "Storage", "position": [10, 0, 0], "components": [
    {"type": "ThingStorage", "thing": "Things/Planks", "inTrigger": "In", "outTrigger": "Out", "storageRoot": "Pile"}],
  "children": [
    {"name": "Pile", "position": [0, 0, 2]},
    {"name": "In", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]},
    {"name": "Out", "position": [10, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [3, 3, 3]}]}]})";

// The volumes are 3 wide and centred at x = 10 and x = 20, so they cover 8.5 to 11.5 and 18.5 to
// 21.5. They do not overlap, and a visit to one never touches the other.
struct Storage : test::UnitScene {
  ThingStorage* storage = nullptr;
  void SetUp() override {
    test::UnitScene::SetUp();
    Load(kStorage);
    storage = w.Find("Storage")->GetComponent<ThingStorage>();
  }
  size_t Stored() const { return storage->things.size(); }
};

TEST_F(Storage, TakesOnlyItsKindOneEveryTenthOfASecondPlusAFrameStackedUpwards) {
  Fill("Logs", 3);
  TeleportTo({10, 0, 0});
  w.StepSeconds(1);
  EXPECT_EQ(Stored(), 0u);
  EXPECT_EQ(pack->Count(), 3);

  pack->DestroyAll();
  Fill("Planks", 3);
  // The character has to leave and a step has to pass, so that coming back counts as a new
  // contact.
  TeleportTo({0, 0, 0});
  w.Step();
  TeleportTo({10, 0, 0});
  w.Step();  // the contact starts: the first plank goes at once
  EXPECT_EQ(Stored(), 1u);
  // The first plank is already stored, so three planks leave two gaps to measure.
  std::vector<int> gaps = test::FramesBetweenChanges(w, [&] { return static_cast<int>(Stored()); }, 2);
  ASSERT_EQ(gaps.size(), 2u);
  for (int gap : gaps) test::ExpectAbout(gap, 0.1 + 1.0 / 60);  // the pause, then one more frame
  EXPECT_TRUE(pack->IsEmpty());
  w.StepSeconds(0.5);
  // Planks lie at the pile's position, each 0.1 above the last: heights 0, 0.1 and 0.2.
  for (size_t i = 0; i < 3; ++i) ExpectNear(storage->things[i]->Position(), {10, 0.1f * i, 2});
}

TEST_F(Storage, LeavingStopsTheTransfersOfThatUnit) {
  Fill("Planks", 5);
  TeleportTo({10, 0, 0});
  // One step hands over one plank. The other four must still be in the backpack a full second
  // after leaving.
  w.Step();
  TeleportTo({0, 0, 0});
  w.StepSeconds(1);
  EXPECT_EQ(Stored(), 1u);
  EXPECT_EQ(pack->Count(), 4);
}

TEST_F(Storage, AFullBackpackGetsNothingBackUntilThereIsRoom) {
  Fill("Planks", 2);
  TeleportTo({10, 0, 0});
  w.StepSeconds(0.5);
  ASSERT_EQ(Stored(), 2u);
  // Both planks are in the storage, so the backpack is empty and 27 more fill it exactly.
  Fill("Planks", 27);
  TeleportTo({20, 0, 0});
  w.StepSeconds(1);
  EXPECT_EQ(Stored(), 2u);
  // The top plank is noted before room is made, because the storage gives back its last thing
  // first.
  ThingPtr top = storage->things.back();
  pack->GetThing(nullptr)->Destroy();
  // The character has not left the volume: the transfer waits for room and goes on without a new
  // contact.
  w.Step();
  EXPECT_EQ(Stored(), 1u);
  EXPECT_EQ(pack->MyThings().back(), top);
  w.StepSeconds(0.5);
  // Offset 26 is the last of the 27 cells, the one just freed, measured from the back of a
  // character standing at x = 20.
  ExpectNear(top->Position(), Vec3(20, 1.2f, -0.45f) + pack->GetOffset(26));
}

TEST_F(Storage, TwoUnitsEachKeepTheirOwnTransferUntilEachLeaves) {
  GameObject* helper = Instantiate(Resources::LoadTemplate("Templates/TestHelper"), Vec3(30, 0, 0), kIdentity);
  auto* helperPack = helper->GetComponent<BackPackController>();
  for (int i = 0; i < 5; ++i) helperPack->AddThing(Make("Planks"), false);
  Fill("Planks", 10);
  TeleportTo({10, 0, 0});
  w.Step();
  // The helper stands half a unit beside the player, so both are inside the put-in volume at once.
  helper->transform().SetPosition({10, 0, 0.5f});
  w.Step();
  helper->transform().SetPosition({30, 0, 0});  // the helper leaves; the player stays
  w.StepSeconds(0.5);
  EXPECT_EQ(helperPack->Count(), 4);
  // The helper gave one of its five planks. Had its leaving also stopped the player's transfer,
  // the player would still hold 8 or more of the ten.
  EXPECT_LT(pack->Count(), 8);
  TeleportTo({0, 0, 0});
  w.Step();
  int left = pack->Count();
  w.StepSeconds(1);
  EXPECT_EQ(pack->Count(), left);
}

struct Spawners : test::UnitScene {};

TEST_F(Spawners, ASpawnTriggerAddsOneEveryFourTenthsUntilFullAndGoesOnWhenThereIsRoom) {
  Load(R"({"name": "Spawner", "position": [5, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "SpawnTrigger", "thingToSpawn": "Things/Wool"}]})",
       R"(, "components": [{"type": "BackPackController", "defaultThingsCount": 3}])");
  TeleportTo({5, 0, 0});
  w.Step();
  EXPECT_EQ(pack->Count(), 1);
  std::vector<int> gaps = test::FramesBetweenChanges(w, [&] { return pack->Count(); }, 1);
  ASSERT_EQ(gaps.size(), 1u);
  test::ExpectAbout(gaps[0], 0.4);
  // Two seconds would be enough for five more things at this pace, but the backpack holds only 3.
  w.StepSeconds(2);
  EXPECT_EQ(pack->Count(), 3);
  pack->GetThing(nullptr)->Destroy();
  // Room made while standing in the volume is filled within one pause of 0.4 s, with no need to
  // leave and return.
  w.StepSeconds(0.4);
  EXPECT_EQ(pack->Count(), 3);
  EXPECT_EQ(pack->MyThings().back()->Config(), Kind("Wool"));
  TeleportTo({0, 0, 0});
  // The character is out of the volume before the next step, so the freed cell stays empty: 3 - 1
  // = 2.
  pack->GetThing(nullptr)->Destroy();
  w.StepSeconds(1);
  EXPECT_EQ(pack->Count(), 2);
}

TEST_F(Spawners, ColliderWithoutABackpackNeitherStartsNorStopsTheSpawning) {
  Load(R"({"name": "Spawner", "position": [5, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "SpawnTrigger", "thingToSpawn": "Things/Wool"}]},
     {"name": "Sheep", "position": [40, 0, 0], "components": [{"type": "SphereCollider", "radius": 0.3}, {"type": "Rigidbody"}]})");
  GameObject* sheep = w.Find("Sheep");
  // The sheep has a collider but no backpack. It enters before the player and leaves while the
  // player is being served.
  sheep->transform().SetPosition({5, 0, 0});
  w.StepSeconds(0.5);
  TeleportTo({5, 0, 0});
  w.Step();
  sheep->transform().SetPosition({40, 0, 0});
  // Things come at 0, 0.4 and 0.8 s, which makes 3. If the sheep's leaving stopped the spawning,
  // the count would stay at 1.
  w.StepSeconds(0.8);
  EXPECT_EQ(pack->Count(), 3);
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Spawners, ADestroyableSpawnerGivesWhileItsDurabilityLastsAndStopsWornOut) {
  Load(R"({"name": "Crate", "position": [5, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "TestDurability", "current": 12},
      {"type": "DestroyableSpawnTrigger", "thingToSpawn": "Things/Bread", "lostDurability": 5, "timeDelay": 2}]})");
  auto* durability = w.Find("Crate")->GetComponent<test::TestDurability>();
  TeleportTo({5, 0, 0});
  // Unlike SpawnTrigger, this one waits out its delay before the first thing: nothing at 1.95 s,
  // one at 2.05 s.
  w.StepSeconds(1.95);
  EXPECT_EQ(pack->Count(), 0);
  w.StepSeconds(0.1);
  EXPECT_EQ(pack->Count(), 1);
  w.StepSeconds(2);
  EXPECT_EQ(pack->Count(), 2);
  w.StepSeconds(6);
  EXPECT_EQ(pack->Count(), 2);
  // Each thing costs 5: 12 - 5 = 7, then 7 - 5 = 2. The 2 left do not cover another, so the third
  // is never given.
  EXPECT_EQ(durability->changes, (std::vector<int>{7, 2}));
  // Worn out: coming back gives nothing more.
  TeleportTo({0, 0, 0});
  w.Step();
  TeleportTo({5, 0, 0});
  w.StepSeconds(3);
  EXPECT_EQ(pack->Count(), 2);
}

// Spent costs 0 per thing, so its durability of 0 would cover the price; having none left must be
// enough to refuse. Bare has no durability component at all and must raise no error.
TEST_F(Spawners, ADestroyableSpawnerWithoutDurabilityOrWithNoneLeftGivesNothing) {
  Load(R"({"name": "Bare", "position": [5, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
      {"type": "DestroyableSpawnTrigger", "thingToSpawn": "Things/Bread"}]},
    {"name": "Spent", "position": [-5, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "TestDurability", "current": 0},
      {"type": "DestroyableSpawnTrigger", "thingToSpawn": "Things/Bread", "lostDurability": 0}]})");
  TeleportTo({5, 0, 0});
  w.StepSeconds(3);
  TeleportTo({-5, 0, 0});
  w.StepSeconds(3);
  EXPECT_TRUE(pack->IsEmpty());
  EXPECT_TRUE(w.Errors().empty());
}

struct TrashCan : test::UnitScene {
  void SetUp() override {
    test::UnitScene::SetUp();
    Load(R"({"name": "Trash", "position": [5, 0, 0], "components": [
        {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "TrashCanTrigger", "targeTransform": "Mouth"}],
      "children": [{"name": "Mouth", "position": [0, 1, 0]}]})");
  }
};

TEST_F(TrashCan, ThrowsEverFasterWhileTheCharacterStandsStill) {
  Fill("Stone", 27);
  TeleportTo({5, 0, 0});
  w.Step();
  // The first of the 27 throws comes with the contact, so 26 are left to time.
  EXPECT_EQ(pack->Count(), 26);
  // gaps[i] is the pause after throw i + 1: 0.1 s after the 1st-10th, 0.07 s after the 11th-18th, then 0.045 s.
  std::vector<int> gaps = test::FramesBetweenChanges(w, [&] { return pack->Count(); }, 26);
  ASSERT_EQ(gaps.size(), 26u);
  for (int i = 0; i < 26; ++i) {
    int throwNumber = i + 1;
    // gaps[9] follows throw 10 and is still 0.1 s; gaps[10] follows throw 11 and is 0.07 s.
    // gaps[17] and gaps[18] are the same turn from 0.07 to 0.045 s.
    test::ExpectAbout(gaps[i], throwNumber <= 10 ? 0.1 : throwNumber <= 18 ? 0.07 : 0.045);
    if (i > 0) {
      EXPECT_LE(gaps[i], gaps[i - 1]) << "throw " << throwNumber;
    }
  }
  // The loop also accepts equal neighbours, so the two changes of pace are checked strictly here.
  EXPECT_GT(gaps[9], gaps[10]);
  EXPECT_GT(gaps[17], gaps[18]);
}

TEST_F(TrashCan, AThrownThingFliesIntoTheMouthShrinkingAndIsGoneHalfASecondLater) {
  Fill("Stone", 1);
  ThingPtr thrown = pack->MyThings().back();
  // The stone first gets time to settle on the back, so that the size and place seen later come
  // from the throw.
  w.StepSeconds(0.5);
  TeleportTo({5, 0, 0});
  w.Step();
  EXPECT_TRUE(pack->IsEmpty());
  w.StepSeconds(0.25);
  EXPECT_LT(thrown->LocalScale().x, 0.4f);
  w.StepSeconds(0.2);
  // 0.45 s into a flight of half a second the stone is only near the mouth, hence the wide
  // tolerance.
  ExpectNear(thrown->Position(), {5, 1, 0}, 0.25f);
  w.StepSeconds(0.1);
  EXPECT_TRUE(thrown->IsDestroyed());
}

TEST_F(TrashCan, WaitsWhileTheJoystickIsHeldAndRestartsSlowAfterAVisit) {
  Fill("Stone", 27);
  TeleportTo({5, 0, 0});
  walker->Hold(true);
  w.StepSeconds(1);
  // The character is inside the volume for the whole second, and the held joystick alone keeps the
  // backpack full.
  EXPECT_EQ(pack->Count(), 27);
  walker->Hold(false);
  w.Step();
  EXPECT_EQ(pack->Count(), 26);
  // Ten pauses of 0.1 s use up the first second, and the other 0.5 s has room for at most seven of
  // 0.07 s. The count is thus past 10 but not past 18, where the pace is 0.07.
  w.StepSeconds(1.5);
  auto* trash = w.Find("Trash")->GetComponent<TrashCanTrigger>();
  EXPECT_GT(trash->droppedThingsCount, 10);
  EXPECT_NEAR(trash->currentDropSpeed, 0.07f, 1e-6f);
  TeleportTo({0, 0, 0});
  w.Step();
  // One step outside the volume is enough to reset both the count and the pace.
  EXPECT_EQ(trash->droppedThingsCount, 0);
  EXPECT_NEAR(trash->currentDropSpeed, 0.1f, 1e-6f);
}

TEST_F(TrashCan, EveryThrowPlaysTheCharactersTrashSound) {
  Fill("Stone", 3);
  TeleportTo({5, 0, 0});
  w.StepSeconds(1);
  // The whole list is compared, so filling the backpack must have made no sound.
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"trash", "trash", "trash"}));
}

TEST_F(TrashCan, OnlyThePlayersCharacterCounts) {
  GameObject* farmer = Instantiate(Resources::LoadTemplate("Templates/TestHelper"), Vec3(5, 0, 0), kIdentity);
  auto* farmerPack = farmer->GetComponent<BackPackController>();
  farmerPack->AddThing(Make("Wheat"), false);
  // The farmer stands in the volume with something to throw, while the player's character is still
  // at the origin, outside it.
  w.StepSeconds(1);
  EXPECT_EQ(farmerPack->Count(), 1);
}

struct Coloring : test::UnitScene {};

TEST_F(Coloring, TakesExactlyOneThingOfItsKindForTheRestOfTheLevel) {
  Load(R"({"name": "Paint", "position": [5, 0, 0], "components": [
      {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "ColoringTrigger", "targetThing": "Things/Cloth"}]})");
  auto* trigger = w.Find("Paint")->GetComponent<ColoringTrigger>();
  Fill("Wool", 2);
  TeleportTo({5, 0, 0});
  w.Step();
  EXPECT_EQ(pack->Count(), 2);  // not its kind
  TeleportTo({0, 0, 0});
  w.Step();
  pack->DestroyAll();
  Fill("Cloth", 3);
  // The first visit takes one of the three cloths. The second must take nothing, which leaves 2.
  for (int visit = 0; visit < 2; ++visit) {
    TeleportTo({5, 0, 0});
    w.Step();
    TeleportTo({0, 0, 0});
    w.Step();
  }
  EXPECT_EQ(pack->Count(), 2);
  EXPECT_FALSE(trigger->isNeedOne);
  w.StepSeconds(0.5);
  ASSERT_NE(trigger->Received(), nullptr);
  ExpectNear(trigger->Received()->Position(), {5, 0, 0});
  // The received thing's visual becomes a child of the trigger, so it moves with the trigger from
  // then on.
  EXPECT_EQ(trigger->Received()->Visual()->transform().parent(), &trigger->transform());
}

struct Outlines : test::UnitScene {
  void SetUp() override {
    test::UnitScene::SetUp();
    Load(R"({"name": "Level", "components": [{"type": "TestLevel"}]})",
         R"(, "components": [{"type": "ThingsOutlineController", "baseOutline": "OutlineLook"}],
        "children": [{"name": "OutlineLook", "components": [
          {"type": "Outline", "outlineColor": [1, 0, 0, 1], "outlineWidth": 5}]}])");
  }
};

TEST_F(Outlines, CarriedThingsOfOutlinedKindsGetTheBaseOutlineAndKeepItBriefly) {
  Fill("Gems", 1);
  ThingPtr gem = pack->MyThings().back();
  auto* outline = gem->Visual()->GetComponent<Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->outlineColor, Vec4(1, 0, 0, 1));
  EXPECT_EQ(outline->outlineWidth, 5);
  ThingPtr taken = pack->GetThing(nullptr);
  // The outline is still there 0.15 s after the thing was taken and gone at 0.25 s, so a look
  // right after taking would not show the removal.
  w.StepSeconds(0.15);
  EXPECT_NE(taken->Visual()->GetComponent<Outline>(), nullptr);
  w.StepSeconds(0.1);
  EXPECT_EQ(taken->Visual()->GetComponent<Outline>(), nullptr);
}

TEST_F(Outlines, PlainKindsGetNoneAndAPooledVisualCarriesNoOutlineToItsNextThing) {
  Fill("Stone", 1);
  EXPECT_EQ(pack->MyThings().back()->Visual()->GetComponent<Outline>(), nullptr);
  pack->DestroyAll();
  Fill("Gems", 1);
  GameObject* visual = pack->MyThings().back()->Visual();
  pack->DestroyAll();
  // The wait is longer than an outline lingers on a thing that has left the backpack.
  w.StepSeconds(0.3);
  ThingPtr next = Make("Gems");
  // The check below means something only if the pool really gave the same visual again, so the
  // test stops here if it did not.
  ASSERT_EQ(next->Visual(), visual);
  EXPECT_EQ(visual->GetComponent<Outline>(), nullptr);
}

TEST_F(Outlines, ThingsHeldAtStartAreOutlinedAndEveryOutlineGoesWhenTheLevelFinishes) {
  w.LoadSceneText(R"({"objects": [{"name": "Late", "components": [{"type": "BackPackController"},
      {"type": "ThingsOutlineController"}]}]})", "Late");
  auto* late = w.Find("Late")->GetComponent<BackPackController>();
  // The glass is in the backpack before the first step, so the controller has to outline what it
  // finds at its start as well as what is added later.
  late->AddThing(Make("Glass"), false);  // before the controller's start
  Fill("Iron", 2);
  w.Step();
  EXPECT_NE(late->MyThings()[0]->Visual()->GetComponent<Outline>(), nullptr);
  w.Find("Level")->GetComponent<test::TestLevel>()->FinishLevel();
  w.Step();
  for (auto& iron : pack->MyThings()) EXPECT_EQ(iron->Visual()->GetComponent<Outline>(), nullptr);
  EXPECT_EQ(player->GetComponentInChildren<Outline>(true), nullptr);  // the base one too
  EXPECT_EQ(late->MyThings()[0]->Visual()->GetComponent<Outline>(), nullptr);  // every unit's
}

}  // namespace
}  // namespace by
