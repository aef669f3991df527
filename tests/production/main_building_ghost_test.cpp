// The ghost of the main building: see-through blocks on the free nodes of the stage being built, going
// node by node as things come and moving on to the next stage when one is done.
#include <algorithm>

#include "platform/render/data/renderers.h"
#include "production/main_building_ghost.h"
#include "production/things_pattern.h"
#include "production_kit.h"

namespace by {
namespace {

using test::kAway;
using test::UnitObject;

constexpr Vec3 kGhostHouse{-10, 0, 0};

// Four logs and two planks; the footing is the first two logs, the rest is the second stage.
std::string GhostHouse() {
  return R"({"name": "Main", "position": [-10, 0, 0], "children": [
      {"name": "MainPattern", "components": [
        {"type": "ThingsPattern", "IsMainConstruction": true, "triggerCollider": "MainZone", "patternConfig": {
          "name": "GhostHouse", "Nodes": [
            {"Thing": "Things/Logs", "Position": [0, 0, 0]}, {"Thing": "Things/Logs", "Position": [1, 0, 0]},
            {"Thing": "Things/Logs", "Position": [0, 1, 0]}, {"Thing": "Things/Logs", "Position": [1, 1, 0]},
            {"Thing": "Things/Planks", "Position": [0, 2, 0]}, {"Thing": "Things/Planks", "Position": [1, 2, 0]}],
          "Stages": [
            {"stageName": "Footing", "CompleteThings": [{"Thing": "Things/Logs", "Factor": 0.5}]},
            {"stageName": "Rest", "CompleteThings": [{"Thing": "Things/Logs", "Factor": 1},
                                                     {"Thing": "Things/Planks", "Factor": 1}]}]}},
        {"type": "MainBuildingGhost"}]},
      {"name": "MainZone", "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]})";
}

struct Ghost : test::ProductionTest {
  void SetUp() override {
    test::ProductionTest::SetUp();
    Load(GhostHouse() + "," + UnitObject("Unit", kAway, true));
    w.Step();
  }
  const VoxelModel& Model() { return *w.Find("MainPattern")->GetComponent<VoxelModel>(); }
  std::vector<Vec3> Shown() {
    std::vector<Vec3> at;
    for (const Box& b : Model().boxes) at.push_back(b.center);
    std::sort(at.begin(), at.end(), [](Vec3 a, Vec3 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return at;
  }
  // Brings that many things of the kind to the building and comes back.
  void Bring(const std::string& kind, int count) {
    Fill(Pack("Unit"), kind, count);
    MoveTo("Unit", kGhostHouse);
    w.StepSeconds(0.3 * count + 0.5);
    MoveTo("Unit", kAway);
    w.Step();
  }
};

TEST_F(Ghost, ShowsTheFreeNodesOfTheStageBeingBuiltUntilTheBuildingStands) {
  EXPECT_EQ(Shown(), (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}));  // the footing, on an empty plot
  EXPECT_FALSE(Model().castShadows);
  for (const Box& b : Model().boxes) EXPECT_LT(b.color.a, 1) << "see-through";
  Bring("Logs", 1);
  EXPECT_EQ(Shown(), (std::vector<Vec3>{{1, 0, 0}}));  // the log went where its ghost was
  Bring("Logs", 1);
  EXPECT_EQ(Shown(), (std::vector<Vec3>{{0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}}));  // the next stage
  Bring("Logs", 2);
  Bring("Planks", 2);
  EXPECT_TRUE(w.Find("MainPattern")->GetComponent<ThingsPattern>()->IsCompleted());
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace by
