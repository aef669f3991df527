// Construction sites: turning into their building once full, the silent start, locks and hiding passed
// down from the building, and a full site coming back built after a restart.
#include "production/buildable_construction.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "production_kit.h"

namespace by {
namespace {

using test::Nodes;
using test::PatternConfigJson;
using test::UnitObject;

// Shared set-up for the site tests. The trace capture and the counter belong to the fixture, so
// they keep their contents when a test restarts the game, while the three pointers refer to the
// current scene and are refreshed by LoadMill.
struct Sites : test::ProductionTest {
  test::TraceCapture trace;
  BuildableConstruction* site = nullptr;
  Building* building = nullptr;
  ThingsPattern* pattern = nullptr;
  int built = 0;

  // A mill site at (10, 0, 0) needing `logs` logs, a unit at the origin and the interface's sound player.
  void LoadMill(int logs, const std::string& siteFields = "") {
    // siteFields is pasted right after the last field of the construction component, so it must be
    // empty or begin with a comma, as in `, "builtByDefault": true`.
    Load(R"({"name": "GameUI", "components": [{"type": "GameUIController"}, {"type": "SoundEventLog"}]},
        {"name": "Mill", "position": [10, 0, 0], "components": [
          {"type": "Building", "defaultBuildingName": "Mill"}, {"type": "DisplayLog"},
          {"type": "BuildableConstruction", "thingsPattern": "MillPattern", "forActivation": ["Works"],
           "forDeactivation": ["Scaffold"], "buildedConfig": "Things/Logs", "lockSprite": "Lock",
           "hidableObjects": ["Fence"])" + siteFields + R"(}],
         "children": [
          {"name": "MillPattern", "components": [{"type": "ThingsPattern", "triggerCollider": "MillZone",
            "patternConfig": )" + PatternConfigJson("MillPattern", Nodes("Logs", logs)) + R"(}]},
          {"name": "MillZone", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}]},
          {"name": "Works", "active": false}, {"name": "Scaffold"}, {"name": "Lock"}, {"name": "Fence"}]},)" +
         UnitObject("Unit", {0, 0, 0}));
    // The pointers are looked up anew on each load. The pattern is searched with inactive children
    // included, since a finished site switches its pattern object off.
    site = w.Find("Mill")->GetComponent<BuildableConstruction>();
    building = w.Find("Mill")->GetComponent<Building>();
    pattern = w.Find("Mill")->GetComponentInChildren<ThingsPattern>(true);
    // Subscribed only after the load, so a completion that happens during loading is not counted
    // in `built`.
    site->OnBuilt.Subscribe([this] { ++built; });
  }
  const std::vector<std::string>& Played() { return w.Find("GameUI")->GetComponent<test::SoundEventLog>()->played; }
  // Inactive objects included: a child of the site by name.
  bool Active(const std::string& name) {
    for (Transform* child : w.Find("Mill")->transform().children())
      if (child->gameObject().name == name) return child->gameObject().activeSelf();
    ADD_FAILURE() << "no " << name;
    return false;
  }
  bool DisplayShown() { return w.Find("Mill")->GetComponent<test::DisplayLog>()->shown; }
  // Carries `count` logs into the site.
  void Deliver(int count) {
    // The target is the middle of the MillZone trigger on the ground: the box is 4 by 4 around the
    // mill at (10, 0, 0). The pack is filled first so that the unit arrives loaded.
    Fill(Pack("Unit"), "Logs", count);
    MoveTo("Unit", {10, 0, 0});
  }
};

TEST_F(Sites, AFullSiteTurnsIntoItsBuildingHalfASecondLater) {
  LoadMill(3);
  EXPECT_TRUE(DisplayShown());
  EXPECT_FALSE(Active("Lock"));
  // Waiting 2.5 seconds gets past the silent start, so the sound expected below can play.
  w.StepSeconds(2.5);
  Deliver(3);
  while (pattern->FillRate() < 1) w.Step();
  // The two waits bracket the delay: at 0.45 s after the last log nothing has happened yet, at
  // 0.55 s the building stands.
  w.StepSeconds(0.45);
  EXPECT_FALSE(site->IsBuilt());
  EXPECT_TRUE(Played().empty());
  w.StepSeconds(0.1);
  EXPECT_TRUE(site->IsBuilt());
  EXPECT_TRUE(building->IsBuilt());
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(Active("MillPattern"));  // the placed logs vanish with it
  EXPECT_TRUE(Active("Works"));
  EXPECT_FALSE(Active("Scaffold"));
  EXPECT_FALSE(DisplayShown());
  EXPECT_EQ(Played(), std::vector<std::string>{"Logs"});
  auto events = trace.Events("construction_built");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "Mill");
  EXPECT_EQ(events[0]["type"], "Non");
  EXPECT_EQ(events[0]["loaded"], false);
  EXPECT_EQ(trace.Events("pattern_filled").size(), 1u);
  // A further second shows that a pattern that stays full does not complete the site again.
  w.StepSeconds(1);
  EXPECT_EQ(built, 1);
}

TEST_F(Sites, CompletionsInTheFirstTwoSecondsAreSilent) {
  struct Case {
    double completeAt;
    bool sound;
  };
  // The 0.6 s wait below covers the half-second delay, so filling at 1.0 completes at about 1.5,
  // still silent, and filling at 2.5 completes at about 3.0, with sound.
  for (Case c : {Case{0, false}, Case{1.0, false}, Case{2.5, true}}) {
    SCOPED_TRACE(c.completeAt);
    // The world is emptied on each pass because all cases run in one test body; otherwise a second
    // mill would join the first and the silent start would not begin anew.
    World::Reset();
    Log::Clear();
    LoadMill(4);
    w.StepSeconds(c.completeAt);
    pattern->ForceFill();
    w.StepSeconds(0.6);
    EXPECT_TRUE(site->IsBuilt());
    EXPECT_EQ(Played().size(), c.sound ? 1u : 0u);
  }
}

TEST_F(Sites, ALockedSiteTakesNothingAndResumesWhenTheBuildingUnlocks) {
  LoadMill(3);
  // Only the building is locked. The site and its pattern must take the state over from it, and
  // the full three logs left in the pack show that the pattern really refuses them.
  building->SetIsLocked(true);
  EXPECT_TRUE(site->IsLocked());
  EXPECT_TRUE(pattern->IsLocked());
  EXPECT_TRUE(Active("Lock"));
  EXPECT_FALSE(DisplayShown());
  Deliver(3);
  w.StepSeconds(2);
  EXPECT_EQ(Pack("Unit")->Count(), 3);
  // No new entry into the trigger happens here, so delivery has to resume from the unit's being
  // inside and not from its arrival.
  building->SetIsLocked(false);  // the unit stays where it is
  EXPECT_FALSE(Active("Lock"));
  EXPECT_TRUE(DisplayShown());
  w.StepSeconds(2);
  EXPECT_TRUE(Pack("Unit")->IsEmpty());
  EXPECT_TRUE(site->IsBuilt());
}

// Hiding outranks the lock: the sign disappears although the building is still locked, and returns
// with the fence because the lock was never lifted.
TEST_F(Sites, AHiddenBuildingHidesItsObjectsAndItsLockSign) {
  LoadMill(3);
  building->SetIsLocked(true);
  building->SetIsHideaded(true);
  EXPECT_TRUE(site->IsHideaded());
  EXPECT_FALSE(Active("Fence"));
  EXPECT_FALSE(Active("Lock"));
  building->SetIsHideaded(false);
  EXPECT_TRUE(Active("Fence"));
  EXPECT_TRUE(Active("Lock"));
}

TEST_F(Sites, ABuildingThatExistsFromTheStartIsBuiltAtOnceWithoutSound) {
  LoadMill(3, R"(, "builtByDefault": true)");
  EXPECT_TRUE(site->IsBuilt());
  EXPECT_TRUE(site->IsCompleted());
  EXPECT_TRUE(building->BuiltByDefault());
  EXPECT_TRUE(Active("Works"));
  EXPECT_FALSE(DisplayShown());
  EXPECT_TRUE(Played().empty());
  auto events = trace.Events("construction_built");
  ASSERT_EQ(events.size(), 1u);
  // The event's "loaded" flag separates a building that was there at load from one completed in
  // play, which reports false.
  EXPECT_EQ(events[0]["loaded"], true);
}

TEST_F(Sites, ASiteFilledBeforeARestartComesBackBuiltAndSilent) {
  LoadMill(3);
  w.StepSeconds(2.5);
  Deliver(3);
  w.StepSeconds(2);
  ASSERT_TRUE(site->IsBuilt());
  // The saved data is brought up to date before the restart, so that the reloaded site can find
  // its logs.
  pattern->UpdateSavableData();
  Restart();
  // The counter survives the restart, so it is cleared to count the second run alone.
  built = 0;
  LoadMill(3);
  w.Step();  // once everything has started and loaded
  EXPECT_TRUE(site->IsBuilt());
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(Active("MillPattern"));
  EXPECT_TRUE(Active("Works"));
  EXPECT_TRUE(Played().empty());
  auto events = trace.Events("construction_built");
  // The capture spans both runs: the first event is the original completion, the second the
  // reload.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1]["loaded"], true);
  EXPECT_EQ(trace.Events("pattern_filled").size(), 1u);  // only when it filled, not when it reloaded
}

TEST_F(Sites, ABuildingNamesItsSiteAndWhatItStillNeeds) {
  LoadMill(3);
  EXPECT_EQ(building->BuildingName(), "Mill");
  EXPECT_EQ(building->BuildingType, BuildingType::Non);
  // The set holds plain pointers to configs, hence get(), while the list of needs below pairs the
  // config handle itself with a count.
  EXPECT_EQ(site->RequiredThings(), ThingConfigSet{Kind("Logs").get()});
  auto needed = building->RequiredForBuild();
  ASSERT_EQ(needed.size(), 1u);
  EXPECT_EQ(needed[0].first, Kind("Logs"));
  EXPECT_EQ(needed[0].second, 3);
  ASSERT_TRUE(building->NodesMap());
  // One entry per kind of thing, not per log: three logs still make a map of size 1.
  EXPECT_EQ(building->NodesMap()->size(), 1u);
}

}  // namespace
}  // namespace by
