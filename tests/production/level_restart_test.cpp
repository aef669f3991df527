// A small building level played part-way, saved and restarted: the built sawmill, its piles, the main
// building's filled nodes and the player's backpack come back, and play goes on from there.
#include "core/saves_controller.h"
#include "core/savable_object_base.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/things_pattern.h"
#include "production_kit.h"

namespace by {
namespace {

using test::Nodes;
using test::PatternConfigJson;
using test::kAway;
using test::UnitObject;

constexpr Vec3 kSite{10, 0, 0};
constexpr Vec3 kSawIn{10, 0, -3};
constexpr Vec3 kSawOut{10, 0, 3};
constexpr Vec3 kMain{-10, 0, 0};

// The sawmill: a site of 3 logs that becomes a factory turning 2 logs into a plank every second.
std::string Sawmill() {
  return R"({"name": "Mill", "position": [10, 0, 0], "components": [
      {"type": "Building"}, {"type": "BuildableConstruction", "thingsPattern": "MillPattern", "forActivation": ["Saw"]}],
     "children": [
      {"name": "MillPattern", "components": [{"type": "ThingsPattern", "triggerCollider": "MillZone", "patternConfig": )" +
         PatternConfigJson("MillSite", Nodes("Logs", 3)) + R"(}]},
      {"name": "MillZone", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]},
      {"name": "Saw", "active": false, "components": [{"type": "FactoryController",
         "factoryConfig": {"name": "MillSaw", "FactoryName": "Sawmill", "ProductionDelay": 1,
                           "InInfos": [{"Thing": "Things/Logs", "Count": 2}], "OutInfos": [{"Thing": "Things/Planks"}]},
         "inThingsTrigger": "SawIn", "outThingTrigger": "SawOut",
         "inPositions": [{"Positions": [[0, 0, -3]]}], "outPositions": [{"Positions": [[0, 0, 3]]}]}],
       "children": [
        {"name": "SawIn", "position": [0, 0, -3], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]},
        {"name": "SawOut", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]}]})";
}

// The main building: six planks.
std::string MainBuilding() {
  return R"({"name": "Main", "position": [-10, 0, 0], "children": [
      {"name": "MainPattern", "components": [{"type": "ThingsPattern", "IsMainConstruction": true,
         "triggerCollider": "MainZone", "patternConfig": )" +
         PatternConfigJson("MainHouse", Nodes("Planks", 6)) + R"(}]},
      {"name": "MainZone", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]})";
}

struct LevelRestart : test::ProductionTest {
  test::TraceCapture trace;

  void LoadLevel() {
    Load(Sawmill() + "," + MainBuilding() + "," + UnitObject("Unit", kAway, true, R"(, "savable": true)"));
  }
  BackPackController* Player() { return Pack("Unit"); }
  BuildableConstruction* Site() { return w.Find("Mill")->GetComponent<BuildableConstruction>(); }
  FactoryController* Saw() { return w.Find("Mill")->GetComponentInChildren<FactoryController>(true); }
  ThingsPattern* Main() { return w.Find("MainPattern")->GetComponent<ThingsPattern>(); }
  // Walks (by hand) to a spot, stays there for a while and comes back.
  void Visit(Vec3 at, double seconds) {
    MoveTo("Unit", at);
    w.StepSeconds(seconds);
    MoveTo("Unit", kAway);
    w.Step();
  }
  int Carried(const std::string& kind) { return Player()->CountOfThings(Kind(kind).get()); }
  // What the saves service does when it writes the record: every saver stores its entry.
  void WriteRecord() {
    for (auto* saver : FindObjectsOfType<SavableObjectBase>(true)) saver->UpdateSavableData();
  }
};

TEST_F(LevelRestart, PatternsFactoryPilesAndTheBackpackComeBackAndPlayGoesOn) {
  LoadLevel();
  Fill(Player(), "Logs", 8);
  Visit(kSite, 2);  // three logs build the mill
  ASSERT_TRUE(Site()->IsBuilt());
  Visit(kSawIn, 1);  // five logs on the saw: two planks, one log left
  w.StepSeconds(2.5);
  ASSERT_EQ(Saw()->OutThingsCount(), 2);
  ASSERT_EQ(Saw()->InThingsCount(), 1);
  EXPECT_EQ(trace.Events("factory_produced").size(), 2u);
  Fill(Player(), "Planks", 3);
  Visit(kMain, 2);
  ASSERT_FLOAT_EQ(Main()->FillRate(), 0.5f);
  Fill(Player(), "Stone", 2);
  WriteRecord();

  Restart();
  LoadLevel();
  w.Step(2);  // the site reveals its building once everything has loaded, then the saw starts
  EXPECT_TRUE(Site()->IsBuilt());
  EXPECT_FALSE(w.Find("Mill")->GetComponentInChildren<ThingsPattern>(true)->gameObject().activeSelf());
  EXPECT_EQ(Saw()->InThingsCount(), 1);
  EXPECT_EQ(Saw()->OutThingsCount(), 2);
  EXPECT_FLOAT_EQ(Main()->FillRate(), 0.5f);
  EXPECT_EQ(Main()->GetCountOfThings(Kind("Planks").get()), 3);
  EXPECT_EQ(Player()->Count(), 2);
  EXPECT_EQ(Carried("Stone"), 2);
  auto built = trace.Events("construction_built");
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[1]["loaded"], true);
  EXPECT_EQ(built[1]["name"], "Sawmill");
  EXPECT_EQ(built[1]["type"], "Factory");

  // Play goes on: the saw's planks go to the main building, one more log makes a third plank.
  Visit(kSawOut, 1);
  EXPECT_EQ(Carried("Planks"), 2);
  Fill(Player(), "Logs", 1);
  Visit(kSawIn, 0.5);
  w.StepSeconds(1.5);
  Visit(kSawOut, 0.5);
  EXPECT_EQ(Carried("Planks"), 3);
  Visit(kMain, 2);
  EXPECT_TRUE(Main()->IsCompleted());
  auto filled = trace.Events("pattern_filled");
  ASSERT_EQ(filled.size(), 2u);  // the mill's site before the restart, the main building after
  EXPECT_EQ(filled[1]["pattern"], "MainHouse");
  EXPECT_EQ(filled[1]["main"], true);
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(LevelRestart, AnUnbuiltSiteKeepsItsPlacedThingsAndItsFactoryStaysAway) {
  LoadLevel();
  Fill(Player(), "Logs", 2);
  Visit(kSite, 2);
  ASSERT_FLOAT_EQ(w.Find("MillPattern")->GetComponent<ThingsPattern>()->FillRate(), 2.0f / 3);
  WriteRecord();

  Restart();
  LoadLevel();
  w.Step();
  EXPECT_FALSE(Site()->IsBuilt());
  EXPECT_FALSE(Saw()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Site()->ThingsPattern()->FillRate(), 2.0f / 3);
  EXPECT_TRUE(Player()->IsEmpty());
  Fill(Player(), "Logs", 1);
  Visit(kSite, 1.5);
  EXPECT_TRUE(Site()->IsBuilt());
  EXPECT_TRUE(Saw()->gameObject().activeSelf());
}

}  // namespace
}  // namespace by
