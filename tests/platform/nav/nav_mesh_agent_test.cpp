// Agents on the fixture level: walking a path round the wall, steering a mover, and standing still (with
// one log line) when they are off the mesh or their goal is out of reach.
#include <cmath>

#include <gtest/gtest.h>

#include "harness/expect_vec.h"
#include "nav_level.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/colliders.h"

namespace by {
namespace {

using test::kWallEndZ;

// SetUp loads the fixture level before each test, so a test that wants another level must reset
// the world and load its own.
struct Agents : ::testing::Test {
  test::TestWorld w;
  void SetUp() override { w.LoadSceneText(test::NavFixtureText(), "NavFixture"); }
  // The object is placed before the component is added, so the agent comes into being where it
  // will stand. Its name, "Walker", is part of the log lines expected further down.
  NavMeshAgent* AddAgent(Vec3 at, float speed = 4) {
    GameObject* go = World::Get().CreateObject("Walker");
    go->transform().SetPosition(at);
    auto* a = go->AddComponent<NavMeshAgent>();
    a->speed = speed;
    return a;
  }
  // Drops the height, so that comparisons depend only on the place in the floor plane.
  static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
};

// The wall is 1 thick and starts at the south edge, so no southern bound is needed. With a margin
// of 0.2 the forbidden zone is |x| < 0.7 and z < 4.2.
bool InsideWall(Vec3 p, float margin) {
  return std::abs(p.x) < 0.5f + margin && p.z < kWallEndZ + margin;
}

TEST_F(Agents, WalksRoundTheWallAtItsSpeedAndArrives) {
  NavMeshAgent* a = AddAgent({-4, 0, 0});
  ASSERT_TRUE(a->SetDestination({4, 0, 0}));
  EXPECT_FALSE(a->arrived());
  const float total = a->remainingDistance();
  // The straight line is 8 long and runs through the wall. Anything above 9 shows that the path
  // takes the detour, which is about 12.3 long.
  EXPECT_GT(total, 9);
  float walked = 0;
  Vec3 last = a->transform().position();
  int frames = 0;
  while (!a->arrived() && frames < 600) {
    w.Step();
    ++frames;
    Vec3 now = a->transform().position();
    ASSERT_FALSE(InsideWall(now, 0.2f)) << "frame " << frames << " at " << now.x << ", " << now.z;
    walked += glm::length(Flat(now - last));
    last = now;
    // Full speed along the path; across a corner the frame's chord is a little shorter.
    if (!a->arrived()) {
      EXPECT_LE(glm::length(Flat(a->velocity())), 4.001f);
      EXPECT_GT(glm::length(Flat(a->velocity())), 3.0f);
    }
  }
  // The loop also ends after 600 frames, so this tells arriving from running out of time.
  ASSERT_TRUE(a->arrived());
  test::ExpectNear(Flat(a->transform().position()), {4, 0, 0}, 0.01f);
  // The summed steps must match the distance announced at the start, less the little that is lost
  // by cutting corners within a frame.
  EXPECT_NEAR(walked, total, 0.05f);
  // Path length over speed, at 60 frames a second: a path of 12.3 at speed 4 takes about 185
  // frames.
  EXPECT_NEAR(frames, total / 4 * 60, 2);
  // Arrived, it stands.
  w.Step(10);
  EXPECT_EQ(a->velocity(), Vec3(0));
  EXPECT_EQ(a->desiredVelocity(), Vec3(0));
  test::ExpectNear(Flat(a->transform().position()), {4, 0, 0}, 0.01f);
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Agents, StopsItsStoppingDistanceShortOfTheGoal) {
  NavMeshAgent* a = AddAgent({-4, 0, 0});
  a->stoppingDistance = 2;
  ASSERT_TRUE(a->SetDestination({4, 0, 0}));
  // Five seconds at speed 4 cover 20 units, more than the whole detour, so the agent has time to
  // arrive.
  w.StepSeconds(5);
  ASSERT_TRUE(a->arrived());
  EXPECT_NEAR(glm::length(Flat(a->transform().position() - Vec3(4, 0, 0))), 2, 0.02f);
}

TEST_F(Agents, ASteeringAgentLeadsAMoverAlongThePath) {
  NavMeshAgent* a = AddAgent({-4, 0, 0});
  // From here the agent only plans: it offers a desired velocity, and the test moves the object
  // with it.
  a->updatePosition = false;
  ASSERT_TRUE(a->SetDestination({4, 0, 0}));
  // Towards the wall's end first, at its speed.
  Vec3 want = a->desiredVelocity();
  EXPECT_NEAR(glm::length(want), 4, 1e-3f);
  EXPECT_GT(want.z, 0);
  EXPECT_GT(want.x, 0);
  int frames = 0;
  for (; frames < 600 && !a->arrived(); ++frames) {
    // Read before the step and applied after it, so the object trails the plan slightly. The
    // arrival check below therefore allows 0.15, a little over two frames' travel of 0.067 each.
    Vec3 step = a->desiredVelocity() / 60.0f;
    w.Step();
    // The agent itself never moves the object.
    a->transform().SetPosition(a->transform().position() + step);
    ASSERT_FALSE(InsideWall(a->transform().position(), 0.2f)) << "frame " << frames;
  }
  EXPECT_TRUE(a->arrived());
  EXPECT_LT(glm::length(Flat(a->transform().position() - Vec3(4, 0, 0))), 0.15f);
}

TEST_F(Agents, FindsItsWayAgainWhenCarvingChangesUnderIt) {
  NavMeshAgent* a = AddAgent({-4, 0, 0});
  ASSERT_TRUE(a->SetDestination({4, 0, 0}));
  // Half a second at speed 4 is 2 units, so the agent is still west of the wall when the block
  // appears.
  w.StepSeconds(0.5);
  // A block lands across the way it was taking round the wall's end.
  GameObject* block = World::Get().CreateObject("Block");
  block->transform().SetPosition({0, 0.5f, kWallEndZ + 0.8f});
  block->AddComponent<BoxCollider>();
  auto* o = block->AddComponent<NavMeshObstacle>();
  o->carving = true;
  // Centred at z 4.8 and 1.6 deep, the carved box spans z 4 to 5.6. It touches the wall's end and
  // leaves no gap between them.
  o->size = {1, 1, 1.6f};
  for (int frame = 0; frame < 600 && !a->arrived(); ++frame) {
    w.Step();
    Vec3 p = a->transform().position();
    // The obstacle's box grown by 0.1 on each side: 0.5 + 0.1 in x and 0.8 + 0.1 in z.
    ASSERT_FALSE(std::abs(p.x) < 0.6f && std::abs(p.z - (kWallEndZ + 0.8f)) < 0.9f) << "frame " << frame;
  }
  EXPECT_TRUE(a->arrived());
}

TEST_F(Agents, StandsStillWithOneLogLineOnBadInput) {
  struct Case {
    const char* what;
    const char* scene;  // null: the fixture level
    Vec3 start;
    Vec3 goal;
    std::string error;
  };
  const Case cases[] = {
      {"goal in the closed pen", nullptr, {-4, 0, 0}, {7, 0, -7},
       "NavMeshAgent 'Walker' can't reach (7.00, 0.00, -7.00) and stands still"},
      {"agent off the mesh", nullptr, {30, 0, 30}, {4, 0, 0},
       "NavMeshAgent 'Walker' at (30.00, 0.00, 30.00) is off the navigation mesh and stands still"},
      {"goal off the mesh", nullptr, {-4, 0, 0}, {4, 0, 40},
       "NavMeshAgent 'Walker' can't reach (4.00, 0.00, 40.00) and stands still"},
      {"level without floor", R"({"objects": []})", {0, 0, 0}, {4, 0, 0},
       "The navigation mesh of scene 'Bare' has no walkable area: nothing there can walk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp has already loaded a level, and earlier cases have logged errors. Both are cleared so
    // that the count below belongs to this case alone.
    World::Reset();
    Log::Clear();
    if (c.scene) w.LoadSceneText(c.scene, "Bare");
    else w.LoadSceneText(test::NavFixtureText(), "NavFixture");
    NavMeshAgent* a = AddAgent(c.start);
    // Asked again and again, as chasers do every few frames.
    for (int i = 0; i < 10; ++i) {
      EXPECT_FALSE(a->SetDestination(c.goal));
      w.Step(20);
      EXPECT_FALSE(a->hasPath());
      EXPECT_FALSE(a->arrived());
      EXPECT_EQ(a->velocity(), Vec3(0));
      EXPECT_EQ(a->desiredVelocity(), Vec3(0));
      // With a tolerance of 0 the agent may not even be snapped to the nearest point of the mesh.
      test::ExpectNear(a->transform().position(), c.start, 0);
    }
    // Ten requests over 200 frames must leave a single line. ASSERT stops the test before the
    // index below could read an empty list.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_EQ(w.Errors()[0], c.error);
  }
}

// A failure silences the following ones, even for a different goal, until a request succeeds. The
// goal (-3, 0, 1) lies on the agent's own side of the wall, so it is within reach and makes the
// next failure count again.
TEST_F(Agents, ReportsAgainOnlyAfterASuccess) {
  NavMeshAgent* a = AddAgent({-4, 0, 0});
  EXPECT_FALSE(a->SetDestination({7, 0, -7}));
  EXPECT_FALSE(a->SetDestination({7, 0, -7.5f}));
  EXPECT_EQ(w.Errors().size(), 1u);
  EXPECT_TRUE(a->SetDestination({-3, 0, 1}));
  EXPECT_FALSE(a->SetDestination({7, 0, -7}));
  EXPECT_EQ(w.Errors().size(), 2u);
}

}  // namespace
}  // namespace by
