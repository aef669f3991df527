// The main building: its zone laid out around the layout (trigger, body, borders, cameras, counters) and
// its build stages, which the trace reports as they are passed.
#include <cmath>
#include <map>

#include "platform/camera/target_group.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/colliders.h"
#include "production/pattern_stage.h"
#include "production/things_pattern.h"
#include "production/things_pattern_zone_builder.h"
#include "production_kit.h"

namespace by {
namespace {

using test::ExpectNear;
using test::UnitObject;

// Away from the origin and different in x and z, so a local offset mistaken for a world position,
// or swapped axes, makes the position checks below fail.
constexpr Vec3 kBuilder{20, 0, 5};

// A factor is a share of the layout's nodes of that kind, not a count: 0.3 over ten logs asks for
// three.
StageThing Needs(const ThingConfigPtr& kind, float factor) {
  StageThing thing;
  thing.Thing = kind;
  thing.Factor = factor;
  return thing;
}

// The pattern gets its layout only when a test calls SetPattern or SetAsMainConstruction on the
// builder, so LoadBuilder must run first; until then both pointers are null.
struct MainZone : test::ProductionTest {
  ThingsPatternZoneBuilder* builder = nullptr;
  ThingsPattern* pattern = nullptr;

  // The border pieces go in before the catalogue loads: a file laid over the assets later reloads it.
  void SetUp() override {
    for (const char* piece : {"TestCorner", "TestEdge", "TestStand"})
      w.AddFile(std::string("Templates/") + piece + ".json", R"({"name": ")" + std::string(piece) + R"("})");
    test::ProductionTest::SetUp();
  }

  // The pattern starts with no config and the body with no obstacle, so whatever the tests find
  // there was put in by the builder. Group and Follow are separate root objects, while the
  // pattern, trigger, body and counter are children of Main and move with it.
  void LoadBuilder(bool fitToRightCorner = false) {
    Load(R"({"name": "Group", "components": [{"type": "CameraTargetGroup"}]}, {"name": "Follow"},
        {"name": "Main", "position": [20, 0, 5], "components": [{"type": "ThingsPatternZoneBuilder",
           "pattern": "MainPattern", "cornerPrefab": "Templates/TestCorner", "edgePrefab": "Templates/TestEdge",
           "standPrefab": "Templates/TestStand", "collider": "MainBody", "targetGroup": "Group",
           "cameraFollow": "Follow", "fitToRightCorner": )" + std::string(fitToRightCorner ? "true" : "false") + R"(}],
         "children": [
          {"name": "MainPattern", "components": [{"type": "ThingsPattern", "triggerCollider": "MainZone"}]},
          {"name": "MainZone", "components": [{"type": "BoxCollider", "isTrigger": true}]},
          {"name": "MainBody", "components": [{"type": "BoxCollider"}]},
          {"name": "Counter", "active": false, "components": [{"type": "DisplayLog"}]}]},)" +
         UnitObject("Unit", {0, 0, 0}));
    builder = w.Find("Main")->GetComponent<ThingsPatternZoneBuilder>();
    pattern = w.Find("MainPattern")->GetComponent<ThingsPattern>();
  }

  // Logs on the corners of x in [0, 4], z in [0, 2] at height 1, and `extra` more logs inside.
  static ThingsPatternConfigPtr Layout(int extra = 0, std::vector<PatternStage> stages = {}) {
    auto config = std::make_shared<ThingsPatternConfig>();
    config->name = "TestMain";
    for (Vec3 at : {Vec3(0, 1, 0), Vec3(4, 1, 0), Vec3(0, 1, 2), Vec3(4, 1, 2)})
      config->Nodes.push_back({Kind("Logs"), at, Vec3(0), Vec3(1)});
    // The extra logs share one spot inside the corners, so they raise the node count without
    // changing the bounds; Layout(6) has ten nodes and the same zone as Layout().
    for (int i = 0; i < extra; ++i) config->Nodes.push_back({Kind("Logs"), Vec3(1, 1, 1), Vec3(0), Vec3(1)});
    config->Stages = std::move(stages);
    return config;
  }
  BoxCollider* Box(const std::string& name) { return w.Find(name)->GetComponent<BoxCollider>(); }
  // Counts direct children of Main by name, so the scene's own children are in the map too.
  // Looking up a name that is absent gives 0.
  std::map<std::string, int> Pieces() {
    std::map<std::string, int> counts;
    for (Transform* child : w.Find("Main")->transform().children()) ++counts[child->gameObject().name];
    return counts;
  }
};

// The zone's height is 2 and its centre is at y 1 in both cases, so it stands on the builder's
// ground level.
struct Layouts {
  bool fitToRightCorner;
  Vec3 centre;  // of the zone, local to the builder
};

struct ZoneLayouts : MainZone, ::testing::WithParamInterface<Layouts> {};

TEST_P(ZoneLayouts, AFourByTwoLayoutGetsItsZoneBodyTriggerAndCameras) {
  const Vec3 centre = GetParam().centre;
  LoadBuilder(GetParam().fitToRightCorner);
  // The nodes' bounds are 4 x 0 x 2, and the zone adds one unit on every side, giving 6 x 2 x 4.
  builder->SetPattern(Layout());
  // The layout's centre (or corner) sits on the builder.
  ExpectNear(pattern->transform().position(), kBuilder - Vec3(2, 1, 1) + centre);
  // The body object stays at the builder; only the collider's centre moves with the anchor. For
  // the right corner the centre is (-2, 1, 1), so the layout's corner at x 4, z 0 lands on the
  // builder.
  BoxCollider* body = Box("MainBody");
  ExpectNear(body->transform().position(), kBuilder);
  ExpectNear(body->center, centre);
  ExpectNear(body->size, {7, 3, 5});  // zone 6 x 2 x 4, plus one
  auto* obstacle = w.Find("MainBody")->GetComponent<NavMeshObstacle>();
  ASSERT_TRUE(obstacle);
  ExpectNear(obstacle->size, body->size);
  ExpectNear(obstacle->center, centre);
  EXPECT_TRUE(obstacle->carving);
  BoxCollider* trigger = Box("MainZone");
  ExpectNear(trigger->center, centre);
  // The trigger reaches one unit further than the body on each side, 9 x 5 x 7 against 7 x 3 x 5,
  // so a unit stopped by the solid body is already inside it.
  ExpectNear(trigger->size, {9, 5, 7});
  ExpectNear(w.Find("Follow")->transform().position(), kBuilder + centre);
  auto& group = w.Find("Group")->GetComponent<CameraTargetGroup>()->targets;
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(group[0].target->name, "TG-0");
  ExpectNear(group[0].target->transform().localPosition(), centre);
  // Half the diagonal of the 4 x 2 layout is the root of 2 * 2 + 1 * 1, and one unit of margin is
  // added.
  EXPECT_FLOAT_EQ(group[0].radius, std::sqrt(5.0f) + 1);
  // The counters hang at the middle of the zone's front edge, even while hidden.
  auto& targets = w.Find("Main")->GetComponentInChildren<test::DisplayLog>(true)->targets;
  ASSERT_FALSE(targets.empty());
  // The zone is 4 deep, so its front edge lies 2 before the centre in z; the height is the
  // builder's, not the centre's.
  ExpectNear(targets.back(), {kBuilder.x + centre.x, kBuilder.y, kBuilder.z + centre.z - 2});
}

INSTANTIATE_TEST_SUITE_P(Anchors, ZoneLayouts,
                         ::testing::Values(Layouts{false, {0, 1, 0}}, Layouts{true, {-2, 1, 1}}));

TEST_F(MainZone, BordersRingTheZoneAndAreReplacedWithANewLayout) {
  LoadBuilder();
  builder->SetPattern(Layout());
  // Inner ring over 6 x 4: four corners, 5 edges on each long side, 3 on each short one; the outer ring
  // over 8 x 6.
  auto pieces = Pieces();
  EXPECT_EQ(pieces["TestCorner(Clone)"], 4);
  EXPECT_EQ(pieces["TestEdge(Clone)"], 2 * 5 + 2 * 3);
  // The outer ring uses stands for its corners as well: 4 + 14 + 10 = 28.
  EXPECT_EQ(pieces["TestStand(Clone)"], 4 + 2 * 7 + 2 * 5);
  int longSide = 0;
  // With the zone centred on the builder, its front edge is at local z -2. Positions are floats,
  // hence the tolerance.
  for (Transform* child : w.Find("Main")->transform().children())
    if (child->gameObject().name == "TestEdge(Clone)" && std::fabs(child->localPosition().z - -2) < 1e-4f) ++longSide;
  EXPECT_EQ(longSide, 5);
  // If the earlier borders stayed, the counts after the step would double to 8 corners and 56
  // stands.
  builder->SetPattern(Layout());
  w.Step();
  EXPECT_EQ(Pieces()["TestCorner(Clone)"], 4);
  EXPECT_EQ(Pieces()["TestStand(Clone)"], 28);
}

TEST_F(MainZone, ItsBodyIsCutOutOfTheWalkableMeshAndWalkersGoRound) {
  LoadBuilder();
  GameObject* floor = World::Get().CreateObject("Floor");
  // The floor is 1 thick and centred at -0.5, so its top is at height 0, where the sampled points
  // and the path lie.
  floor->transform().SetPosition({20, -0.5f, 5});
  floor->AddComponent<BoxCollider>()->size = {30, 1, 20};
  // The mesh is built before the layout is set, so the hole can come only from the obstacle
  // carving it afterwards.
  World::Get().Module<NavMeshWorld>().Build();
  builder->SetPattern(Layout());
  w.Step(2);
  // The body spans x 16.5 ... 23.5 and z 2.5 ... 7.5; walkers keep their radius from it.
  EXPECT_FALSE(NavMesh::SamplePosition(kBuilder, 2));
  EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 8.3f}, 0.5f));
  EXPECT_TRUE(NavMesh::SamplePosition({24.3f, 0, 5}, 0.5f));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({12, 0, 5}, {28, 0, 5}, path));
  // A straight line would have just its two ends; going round one side of the body adds at least
  // two turns.
  ASSERT_GE(path.corners.size(), 4u);
  for (const Vec3& c : path.corners) {
    // Only corners alongside the body are checked, with 0.1 of slack: there the path must pass
    // clear of z 2.5 ... 7.5.
    if (c.x > 16.4f && c.x < 23.6f) {
      EXPECT_TRUE(c.z > 7.6f || c.z < 2.4f) << c.x << ", " << c.z;
    }
  }

  // A wider layout widens the cut: x 14.5 ... 25.5.
  auto wide = Layout();
  // The nodes now span x 0 to 8, so the body is 8 + 2 + 1 = 11 wide, still centred on the builder.
  // The point at x 24.3, walkable before, falls inside it.
  for (Vec3 at : {Vec3(8, 1, 0), Vec3(8, 1, 2)}) wide->Nodes.push_back({Kind("Logs"), at, Vec3(0), Vec3(1)});
  builder->SetPattern(wide);
  w.Step(2);
  EXPECT_FALSE(NavMesh::SamplePosition({24.3f, 0, 5}, 0.5f));
  EXPECT_TRUE(NavMesh::SamplePosition({26.3f, 0, 5}, 0.5f));
}

TEST_F(MainZone, SettingNoConfigKeepsThePatternAndStillLaysOut) {
  LoadBuilder();
  // A null config must not clear the ten nodes or the main-building flag set here, and the trigger
  // must keep its size.
  builder->SetAsMainConstruction(Layout(6));
  builder->SetPattern(nullptr);
  EXPECT_EQ(pattern->NodesCount(), 10);
  EXPECT_TRUE(pattern->IsMainConstruction);
  EXPECT_FLOAT_EQ(builder->FillRate(), 0);
  ExpectNear(Box("MainZone")->size, {9, 5, 7});
}

// ---- stages ----

TEST(StageThings, FactorToCountRoundsDownButNeedsOne) {
  struct Case {
    float factor;
    int total, count;
  };
  // 0.3 of 2 is 0.6, which rounds down to 0 and is raised to 1; a factor of 0 is raised the same
  // way.
  for (Case c : {Case{0.3f, 10, 3}, Case{0.3f, 2, 1}, Case{0.5f, 3, 1}, Case{1, 7, 7}, Case{0, 5, 1}}) {
    StageThing thing;
    thing.Factor = c.factor;
    EXPECT_EQ(thing.FactorToCount(c.total), c.count) << c.factor << " of " << c.total;
  }
}

struct Stages : MainZone {
  // Ten logs and two planks.
  void LoadTwelve(std::vector<PatternStage> stages = {}) {
    LoadBuilder();
    auto config = Layout(6, std::move(stages));
    config->Nodes.push_back({Kind("Planks"), Vec3(2, 1, 1), Vec3(0), Vec3(1)});
    config->Nodes.push_back({Kind("Planks"), Vec3(3, 1, 1), Vec3(0), Vec3(1)});
    builder->SetAsMainConstruction(config);
  }
  // The count must not exceed the free nodes of that kind, or the backpack stays non-empty. The
  // unit remains on the site afterwards, and the wait grows with the count because things are
  // handed over during it. A failed ASSERT here leaves only this helper; the test carries on.
  void Deliver(const std::string& kind, int count) {
    Fill(Pack("Unit"), kind, count);
    MoveTo("Unit", kBuilder);
    w.StepSeconds(0.25 * count + 0.5);
    ASSERT_TRUE(Pack("Unit")->IsEmpty());
  }
};

TEST_F(Stages, ThreeTenthsNeedThreeOfTenLogsAndOneOfTwoPlanks) {
  PatternStage stage;
  stage.CompleteThings = {Needs(Kind("Logs"), 0.3f), Needs(Kind("Planks"), 0.3f)};
  // The building gets a copy of the stage; the local one can still be asked, since completion is
  // worked out from the pattern passed in.
  LoadTwelve({stage});
  Deliver("Logs", 2);
  EXPECT_FALSE(stage.CompleteThings[0].IsComplete(*pattern));
  Deliver("Logs", 1);
  EXPECT_TRUE(stage.CompleteThings[0].IsComplete(*pattern));
  EXPECT_FALSE(stage.IsComplete(*pattern));
  Deliver("Planks", 1);
  EXPECT_TRUE(stage.CompleteThings[1].IsComplete(*pattern));
  EXPECT_TRUE(stage.IsComplete(*pattern));
  // A stage that lists no things has nothing left to wait for.
  EXPECT_TRUE(PatternStage{}.IsComplete(*pattern));
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(Stages, AKindTheBuildingDoesNotUseIsLoggedAndNeverBlocks) {
  LoadTwelve();
  PatternStage stage;
  stage.CompleteThings = {Needs(Kind("Stone"), 0.3f)};
  EXPECT_TRUE(stage.IsComplete(*pattern));
  EXPECT_NE(ErrorText().find("Wrong item in stage: Stone"), std::string::npos);
  // Cleared so that the single-error check below sees only the message from the entry with no kind
  // set.
  Log::Clear();
  EXPECT_TRUE(StageThing{}.IsComplete(*pattern));
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_EQ(Log::Errors()[0], "Wrong item in stage: ");
}

TEST_F(Stages, WithoutStagesOneStageNeedsThreeTenthsOfEveryKind) {
  LoadTwelve();
  auto stages = GetPatternStages(*pattern);
  ASSERT_EQ(stages.size(), 1u);
  std::map<std::string, float> factors;
  for (auto& thing : stages[0].CompleteThings) factors[thing.Thing->name] = thing.Factor;
  EXPECT_EQ(factors, (std::map<std::string, float>{{"Logs", 0.3f}, {"Planks", 0.3f}}));
}

TEST_F(Stages, AStageThingWithoutAFactorNeedsOneNodeOfItsKind) {
  // The file goes in before the layout is made, because adding one reloads the catalogue and the
  // stage's kind has to match the kind of the nodes.
  w.AddFile("Patterns/TestStaged.json", R"({"type": "ThingsPatternConfig",
      "Stages": [{"CompleteThings": [{"Thing": "Things/Logs"}]}]})");
  auto config = Resources::Load<ThingsPatternConfig>("Patterns/TestStaged");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->Stages.size(), 1u);
  PatternStage stage = config->Stages[0];
  ASSERT_EQ(stage.CompleteThings.size(), 1u);
  EXPECT_EQ(stage.CompleteThings[0].Factor, 0);
  LoadTwelve({stage});
  EXPECT_FALSE(stage.IsComplete(*pattern));
  Deliver("Logs", 1);
  EXPECT_TRUE(stage.IsComplete(*pattern));
}

TEST_F(Stages, TheTracePassesEachStageInOrderAndThenTheFinish) {
  test::TraceCapture trace;
  PatternStage frame, roof;
  frame.stageName = "Frame";
  frame.CompleteThings = {Needs(Kind("Logs"), 0.3f)};
  roof.stageName = "Roof";
  // Out of ten logs and two planks the roof needs 8 logs and 1 plank, counted over the whole
  // building, so the frame's 3 logs count towards it.
  roof.CompleteThings = {Needs(Kind("Logs"), 0.8f), Needs(Kind("Planks"), 0.5f)};
  LoadTwelve({frame, roof});
  ASSERT_EQ(GetPatternStages(*pattern).size(), 2u);
  // The planks already meet the roof's share, yet nothing may be reported while the frame is
  // unfinished.
  Deliver("Planks", 2);
  EXPECT_TRUE(trace.Events("main_building_stage").empty());  // the frame comes first
  Deliver("Logs", 3);
  auto stages = trace.Events("main_building_stage");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0]["name"], "Frame");
  // Stage numbers in the trace start at 1.
  EXPECT_EQ(stages[0]["stage"], 1);
  EXPECT_EQ(stages[0]["of"], 2);
  Deliver("Logs", 5);
  stages = trace.Events("main_building_stage");
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[1]["name"], "Roof");
  // Eight logs and two planks fill 10 of the 12 nodes, so the last stage is passed before the
  // building is full.
  EXPECT_NEAR(stages[1]["fillRate"].get<double>(), 10.0 / 12, 1e-6);
  EXPECT_TRUE(trace.Events("pattern_filled").empty());
  Deliver("Logs", 2);
  auto filled = trace.Events("pattern_filled");
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0]["main"], true);
  EXPECT_EQ(filled[0]["pattern"], "TestMain");
  // Filling the remaining nodes reports the finish once and must not repeat a stage.
  EXPECT_EQ(trace.Events("main_building_stage").size(), 2u);
}

}  // namespace
}  // namespace by
