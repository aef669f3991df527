/*
 * Builds a unit with a backpack from scene text, fills it with things and checks where they lie,
 * which one is given out, what is refused, which events are raised and what is saved. A test calls
 * Build first, because it sets the pack pointer that Give and Kinds use. A thing belongs to the
 * pack as soon as it is added but reaches its cell only as the world is stepped, so tests of
 * positions let time pass while tests of contents can read at once. The last test uses a service
 * of its own for the rules on acting while moving.
 */
#include "things/back_pack_controller.h"

#include "core/game_config.h"
#include "core/things_options.h"
#include "test_units.h"
#include "things/resources_take_controller.h"
#include "things/things_position_manager.h"
#include "things_test_kit.h"

namespace by {
namespace {

using test::ExpectNear;

// The world owns the unit, and pack only points into it. It is null until Build has run.
struct BackPack : test::ThingsTest {
  BackPackController* pack = nullptr;
  // A unit at (0, 0, 0) with its pile root at (0, 1, -0.5).
  void Build(const std::string& fields, bool walker = false) {
    // The extra fields are pasted in straight after "root", so a non-empty string has to begin
    // with a comma.
    w.LoadSceneText(R"({"objects": [
        {"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
        {"name": "Unit", "components": [)" + std::string(walker ? R"({"type": "ScriptedWalker"},)" : "") +
                    R"({"type": "BackPackController", "root": "Back")" + fields + R"(}],
          "children": [{"name": "Back", "position": [0, 1, -0.5]}]}]})");
    pack = w.Find("Unit")->GetComponent<BackPackController>();
    // One frame lets the new components start before the first thing is added.
    w.Step();
  }
  // Makes the thing at (3, 0, 3), away from the unit, so it has a flight to its cell. The pointer
  // comes back even if the pack refused the thing.
  ThingPtr Give(const std::string& kind) {
    ThingPtr t = Make(kind, {3, 0, 3});
    pack->AddThing(t, false);
    return t;
  }
  // Lists the kinds from the bottom of the pile to the top.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (auto& t : pack->MyThings()) out.push_back(t->Config()->name);
    return out;
  }
};

TEST_F(BackPack, FillsCellByCellAtTheStockOffsetsAndTheThingsLandThere) {
  Build("");
  for (int i = 0; i < 10; ++i) Give("Logs");
  EXPECT_EQ(pack->Count(), 10);  // counted while still in the air
  w.StepSeconds(1.5);  // the flight, then the landing punch
  // A layer is three across and three deep, 0.44 apart, filled in x as middle, plus, minus, then
  // on to the next z. Index 5 is column 2 of row 1: (-0.44, 0, 0.44). Nine fill the layer, so
  // index 9 starts the next one at y 0.44.
  const Vec3 cells[] = {{0, 0, 0}, {0.44f, 0, 0}, {-0.44f, 0, 0}, {0, 0, 0.44f}, {0.44f, 0, 0.44f},
                        {-0.44f, 0, 0.44f}, {0, 0, 0.88f}, {0.44f, 0, 0.88f}, {-0.44f, 0, 0.88f}, {0, 0.44f, 0}};
  for (int i = 0; i < 10; ++i) {
    const ThingPtr& t = pack->MyThings()[i];
    EXPECT_EQ(t->Visual()->transform().parent(), &pack->Root());
    ExpectNear(t->LocalPosition(), cells[i]);
    // The unit stands at the origin, so a world position is the root's plus the cell's. The tenth
    // thing, for example, lies at (0, 1.44, -0.5).
    ExpectNear(t->Position(), Vec3(0, 1, -0.5f) + cells[i]);
    ExpectNear(t->LocalScale(), Vec3(0.4f));
  }
}

TEST_F(BackPack, ASingleKindBackpackTakesOnlyEqualThingsAndLooksAtItsTopOnly) {
  Build("");
  Give("Planks");
  EXPECT_FALSE(pack->CanAddThing(Kind("Logs").get()));
  ThingPtr log = Make("Logs");
  // Adding doesn't rely on the caller having asked CanAddThing: the wrong kind is reported and
  // refused. The thing is neither destroyed nor attached, so it stays with the caller.
  pack->AddThing(log, false);
  EXPECT_EQ(w.Errors(), std::vector<std::string>{"SaveThing: wrong thing!"});
  EXPECT_EQ(pack->Count(), 1);
  EXPECT_FALSE(log->IsDestroyed());
  EXPECT_EQ(log->Visual()->transform().parent(), nullptr);

  // A different config that the pack accepts as equal to Planks. It now lies on top and hides the
  // Planks from the searches.
  Give("TestPlanksTwin");
  EXPECT_EQ(pack->Count(), 2);
  EXPECT_FALSE(pack->ContainsThing(Kind("Planks").get()));
  EXPECT_EQ(pack->GetThing(Kind("Planks").get()), nullptr);
  // Unlike the searches, the count goes through the whole pile and finds the Planks under the
  // twin.
  EXPECT_EQ(pack->CountOfThings(Kind("Planks").get()), 1);
  EXPECT_EQ(pack->GetThing(Kind("TestPlanksTwin").get())->Config(), Kind("TestPlanksTwin"));
  // With the twin gone the Planks are on top, and the request that just failed succeeds.
  EXPECT_EQ(pack->GetThing(Kind("Planks").get())->Config(), Kind("Planks"));
}

TEST_F(BackPack, AMixedBackpackGivesTheTopmostOfAKindAndTheThingsAboveMoveDown) {
  Build(R"(, "keepsDifferentTypes": true)");
  Give("Logs");
  ThingPtr stone = Give("Stone");
  Give("Wool");
  w.StepSeconds(0.5);  // landed
  // Added after the others have landed, so the pile holds three things at rest and one in flight
  // when the bottom one is taken.
  ThingPtr woolInAir = Give("Wool");
  // The log leaves cell 0 and everything above moves down by one: the stone from 1 to 0, the
  // landed wool from 2 to 1, the flying wool from 3 to 2.
  ThingPtr log = pack->GetThing(Kind("Logs").get());
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->Visual()->transform().parent(), nullptr);  // the taker flies it from here
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Stone", "Wool", "Wool"}));
  ExpectNear(stone->LocalPosition(), Vec3(0));  // moved down at once
  auto* manager = w.Find("Things")->GetComponent<ThingsPositionManager>();
  // Removing a thing below must not end this flight, only change where it goes.
  EXPECT_TRUE(manager->Contains(woolInAir.get()));
  w.StepSeconds(0.5);
  ExpectNear(woolInAir->LocalPosition(), pack->GetOffset(2));  // re-aimed in the air at its new cell
  EXPECT_EQ(pack->GetThing(Kind("Logs").get()), nullptr);
}

TEST_F(BackPack, NullKindsAndSetsMeanAnyThingAndTheTopComesFirst) {
  Build(R"(, "keepsDifferentTypes": true)");
  // Null accepts any kind, but an empty pack still has nothing to offer: the answers are false and
  // null, without an error.
  EXPECT_FALSE(pack->ContainsThing(nullptr));
  EXPECT_FALSE(pack->ContainsAnyThing(nullptr));
  EXPECT_EQ(pack->GetThing(nullptr), nullptr);
  Give("Coal");
  ThingPtr iron = Give("Iron");
  ThingPtr gem = Give("Gems");
  EXPECT_TRUE(pack->ContainsThing(nullptr));
  EXPECT_TRUE(pack->ContainsAnyThing(nullptr));
  EXPECT_EQ(pack->CountOfThings(nullptr), 3);
  ThingConfigSet metals{Kind("Iron").get(), Kind("Coal").get()};
  EXPECT_TRUE(pack->ContainsAnyThing(&metals));
  // The gem on top isn't in the set, so the search goes down to the iron, which lies above the
  // coal. It only looks, and the count stays at 3.
  EXPECT_EQ(pack->GetAnyThingConfig(&metals), Kind("Iron").get());
  EXPECT_EQ(pack->Count(), 3);
  // From here on the calls take things out, so their order matters: the gem goes first, then the
  // iron, and the coal is left.
  EXPECT_EQ(pack->GetThing(nullptr), gem);
  EXPECT_EQ(pack->GetAnyThing(nullptr), iron);
  ThingConfigSet none{Kind("Wool").get()};
  // A set without a match takes nothing, so the coal is still there for the last line.
  EXPECT_EQ(pack->GetAnyThing(&none), nullptr);
  EXPECT_EQ(pack->GetAnyThing(&metals)->Config(), Kind("Coal"));
}

TEST_F(BackPack, SingleKindSetSearchesLookAtTheTopOnly) {
  Build("");
  Give("Planks");
  Give("TestPlanksTwin");
  ThingConfigSet planks{Kind("Planks").get()};
  // Planks lie under the twin, but a pack of a single kind doesn't look below its top, so looking
  // and taking both find nothing.
  EXPECT_FALSE(pack->ContainsAnyThing(&planks));
  EXPECT_EQ(pack->GetAnyThingConfig(&planks), nullptr);
  EXPECT_EQ(pack->GetAnyThing(&planks), nullptr);
}

TEST_F(BackPack, CapacityFollowsTheBoostAndTheUpgradeAndNeverDropsThings) {
  Build("");
  EXPECT_EQ(pack->MaxThingsCount(), 27);
  pack->OnBackpackUpgraded(5.9f);  // truncated
  pack->IncreaseMaxBackpack(2);
  // The upgrade is added to the base before the boost multiplies: (27 + 5) * 2 = 64. Rounding 5.9
  // up to 6 would give 66.
  EXPECT_EQ(pack->MaxThingsCount(), 64);
  for (int i = 0; i < 64; ++i) Give("Stone");
  EXPECT_TRUE(pack->IsFull());
  EXPECT_FALSE(pack->CanAddThing(Kind("Stone").get()));
  // The limit falls to (27 + 5) * 1 = 32 while 64 things are held. They all stay, and the pack
  // counts as full.
  pack->IncreaseMaxBackpack(1);
  EXPECT_EQ(pack->Count(), 64);
  EXPECT_TRUE(pack->IsFull());
  // Free slots may be negative, here -32, so a caller must not take the number as a size without
  // checking it.
  EXPECT_EQ(pack->FreeSlotsCount(), 32 - 64);
}

TEST_F(BackPack, ARestrictedBackpackRefusesOtherKindsEvenWhenEmpty) {
  Build(R"(, "estimatedThings": ["Things/Wool"])");
  EXPECT_FALSE(pack->CanAddThing(Kind("Logs").get()));
  // The rule holds for a kind as well as for a thing of that kind.
  EXPECT_FALSE(pack->CanAddThing(Make("Logs").get()));
  EXPECT_TRUE(pack->CanAddThing(Kind("Wool").get()));
  // An empty list means no restriction, not that every kind is refused.
  pack->SetEstimatedThings({});
  EXPECT_TRUE(pack->CanAddThing(Kind("Logs").get()));
}

TEST_F(BackPack, AddingAndTakingRaiseTheirEventsAndUnpackingOnlyOnChange) {
  Build("");
  std::vector<std::string> seen;
  pack->OnThingAdded.Subscribe([&](const ThingPtr& t) { seen.push_back("+" + t->Config()->name); });
  pack->OnThingRemoved.Subscribe([&](const ThingPtr& t) { seen.push_back("-" + t->Config()->name); });
  pack->OnChange.Subscribe([&] { seen.push_back("change"); });
  std::vector<bool> unpacking;
  pack->OnChangeUnpacking.Subscribe([&](bool v) { unpacking.push_back(v); });
  Give("Bread");
  // Taking raises the removal first and then the change, just as adding raises its own event
  // before the change.
  pack->GetThing(nullptr);
  Give("Bread");
  // Destroying counts as removal: the one thing left gives its own event and a change.
  pack->DestroyAll();
  pack->SetIsUnpacking(true);
  // Setting the value it already has raises nothing, so three calls give two entries. Unpacking
  // doesn't raise OnChange either, as the list of events shows.
  pack->SetIsUnpacking(true);
  pack->SetIsUnpacking(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"+Bread", "change", "-Bread", "change", "+Bread", "change", "-Bread",
                                            "change"}));
  EXPECT_EQ(unpacking, (std::vector<bool>{true, false}));
  EXPECT_TRUE(pack->IsEmpty());
}

TEST_F(BackPack, DestroyAllSendsEveryVisualBackToThePool) {
  Build(R"(, "keepsDifferentTypes": true)");
  ThingPtr a = Give("Sand");
  ThingPtr b = Give("Glass");
  w.StepSeconds(0.5);
  pack->DestroyAll();
  // The test keeps its own pointers, so it can still ask the things after the pack has let them
  // go. No frame is needed in between.
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_EQ(pack->Count(), 0);
}

TEST_F(BackPack, AStackIsSavedPerKindAndLoadsGroupedByKindAsFarAsItFits) {
  Build(R"(, "keepsDifferentTypes": true, "defaultThingsCount": 4)");
  Give("Logs");
  Give("Planks");
  Give("Logs");
  // Amounts are summed per kind in the order the kinds first appear: Logs, Planks, Logs becomes
  // two Logs and one Planks. How they were mixed is not kept, so both Logs come back together.
  BackPackSaveData saved = pack->GetSaveData();
  ASSERT_TRUE(saved.SavedThings);
  EXPECT_EQ(*saved.SavedThings,
            (std::vector<BackPackSaveData::ThingsInfo>{{"Logs", 2}, {"Planks", 1}}));
  // The save name is the unit's name with "Bpck" added, so renaming the unit changes the name its
  // data is saved under.
  EXPECT_EQ(pack->GetSaveName(), "UnitBpck");

  pack->DestroyAll();
  // The unknown kind goes in the middle to show that the kinds after it still load.
  saved.SavedThings->insert(saved.SavedThings->begin() + 1, {"Unobtainium", 3});
  // Two Logs and one Planks leave one of the four cells free, so only one of the five Wool fits.
  // The rest are dropped without an error.
  saved.SavedThings->push_back({"Wool", 5});
  int changes = 0;
  pack->OnChange.Subscribe([&] { ++changes; });
  pack->LoadSaveData(saved, *Game::GameConfig().ThingsOptions);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Logs", "Logs", "Planks", "Wool"}));
  EXPECT_EQ(changes, 5);  // every addition, then the load itself
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"Backpack UnitBpck: saved things of unknown kind \"Unobtainium\" dropped"}));
  w.StepSeconds(0.5);
  // Loaded things have to land like added ones: cell 3 is (0, 0, 0.44), so the wool ends at (0, 1,
  // -0.06).
  ExpectNear(pack->MyThings()[3]->Position(), Vec3(0, 1, -0.5f) + pack->GetOffset(3));
}

TEST_F(BackPack, MovingUnitsPlaceAndPickOnlyWhereTheResourcesTakeDataAllowsIt) {
  // Only placing is forbidden on the run. Picking isn't named in the document, so it stays
  // allowed, as CanPick shows below.
  Game::ResourcesTakeController().ApplyRemoteDocument(R"({"placeToFactoryOnRun": false})");
  Build("", /*walker=*/true);
  auto* walker = w.Find("Unit")->GetComponent<test::ScriptedWalker>();
  EXPECT_FALSE(pack->IsMove());
  EXPECT_TRUE(pack->CanPlace());
  walker->Hold(true);
  EXPECT_TRUE(pack->IsMove());
  EXPECT_FALSE(pack->CanPlace());
  EXPECT_TRUE(pack->CanPick());

  Build("");  // a unit without a movement behaviour never counts as moving
  // Both calls to Build name their unit "Unit", so the new pack is taken from the end of the list
  // and not looked up by name.
  auto* still = w.world().FindObjectsOfType<BackPackController>().back();
  EXPECT_FALSE(still->IsMove());
  EXPECT_TRUE(still->CanPlace());
}

TEST_F(BackPack, ResourcesTakeDataComesFromTheAssetAndAValidRemoteDocument) {
  ResourcesTakeController service;
  EXPECT_TRUE(service.ResourcesTakeData().placeToFactoryOnRun);
  EXPECT_FALSE(service.ResourcesTakeData().mineOnRun);
  // An empty text and "null" count as no document: they change nothing and add no error to the two
  // counted at the end.
  service.ApplyRemoteDocument("");
  service.ApplyRemoteDocument("null");
  EXPECT_TRUE(service.ResourcesTakeData().takeFromFactoryOnRun);
  service.ApplyRemoteDocument(R"({"takeFromFactoryOnRun": false, "mineOnRun": true})");
  EXPECT_FALSE(service.ResourcesTakeData().takeFromFactoryOnRun);
  EXPECT_TRUE(service.ResourcesTakeData().placeToFactoryOnRun);  // missing: the class default
  EXPECT_TRUE(service.ResourcesTakeData().mineOnRun);
  // A value of the wrong type and broken JSON are both refused as a whole. The last good values
  // stay, and each of the two adds one error.
  service.ApplyRemoteDocument(R"({"mineOnRun": "often"})");
  service.ApplyRemoteDocument("{broken");
  EXPECT_TRUE(service.ResourcesTakeData().mineOnRun);
  EXPECT_FALSE(service.ResourcesTakeData().takeFromFactoryOnRun);
  EXPECT_EQ(w.Errors().size(), 2u);
}

}  // namespace
}  // namespace by
