// The walkable mesh on the fixture level: paths round walls, nearest points, carving obstacles.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "harness/expect_vec.h"
#include "nav_level.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/colliders.h"

namespace by {
namespace {

using test::kWallEndZ;

struct NavLevel : ::testing::Test {
  test::TestWorld w;
  void SetUp() override { w.LoadSceneText(test::NavFixtureText(), "NavFixture"); }
  NavMeshWorld& nav() { return World::Get().Module<NavMeshWorld>(); }
  NavMeshPath Path(Vec3 from, Vec3 to) {
    NavMeshPath p;
    NavMesh::CalculatePath(from, to, p);
    return p;
  }
  // A block as the fields build them: solid, and carved out of the mesh.
  GameObject* AddBlock(Vec3 at, bool carving = true) {
    GameObject* go = World::Get().CreateObject("Block");
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider>();
    go->AddComponent<NavMeshObstacle>()->carving = carving;
    return go;
  }
};

float Length(const std::vector<Vec3>& corners) {
  float sum = 0;
  for (size_t i = 1; i < corners.size(); ++i) sum += std::hypot(corners[i].x - corners[i - 1].x, corners[i].z - corners[i - 1].z);
  return sum;
}

// Where the path crosses the plane x = 0, if it does.
std::optional<float> CrossingZ(const std::vector<Vec3>& corners) {
  for (size_t i = 1; i < corners.size(); ++i) {
    Vec3 a = corners[i - 1], b = corners[i];
    if ((a.x < 0) != (b.x < 0)) return a.z + (b.z - a.z) * (-a.x / (b.x - a.x));
  }
  return std::nullopt;
}

TEST_F(NavLevel, PathGoesRoundTheWallsEnd) {
  NavMeshPath p = Path({-4, 0, 0}, {4, 0, 0});
  ASSERT_EQ(p.status, NavPathStatus::Complete);
  ASSERT_GE(p.corners.size(), 3u);
  test::ExpectNear(p.corners.front() * Vec3(1, 0, 1), {-4, 0, 0}, 0.05f);
  test::ExpectNear(p.corners.back() * Vec3(1, 0, 1), {4, 0, 0}, 0.05f);
  for (const Vec3& c : p.corners) EXPECT_NEAR(c.y, 0, 0.3f);
  auto z = CrossingZ(p.corners);
  ASSERT_TRUE(z);
  // Round the end of the wall, keeping the walkers' radius from it, and not much farther: about the way
  // by the two corners of the wall's end grown by that radius.
  EXPECT_GT(*z, kWallEndZ + 0.1f);
  EXPECT_LT(*z, kWallEndZ + 0.6f);
  const float round = 2 * std::hypot(3.2f, kWallEndZ + 0.3f) + 1.6f;
  EXPECT_NEAR(Length(p.corners), round, 0.3f);

  // On the open side of the wall the way is straight.
  NavMeshPath straight = Path({2, 0, -3}, {9, 0, 2});
  ASSERT_EQ(straight.status, NavPathStatus::Complete);
  EXPECT_EQ(straight.corners.size(), 2u);
}

TEST_F(NavLevel, NearestWalkablePointWithinARadius) {
  struct Case {
    const char* what;
    Vec3 point;
    float radius;
    std::optional<Vec3> expected;
  };
  const Case cases[] = {
      {"above the floor", {3, 0.5f, 3}, 1, Vec3(3, 0, 3)},
      {"inside the wall, the face's walkable edge in reach", {-0.2f, 0, -8}, 1, Vec3(-0.8f, 0, -8)},
      {"inside the wall, out of reach", {0, 0, -8}, 0.6f, std::nullopt},
      {"off the level, out of reach", {20, 0, 0}, 5, std::nullopt},
      {"off the level, the edge (less the walkers' radius) in reach", {20, 0, 0}, 10, Vec3(11.6f, 0, 0)},
      {"the pen's floor", {7, 0, -7}, 0.5f, Vec3(7, 0, -7)},
      {"under the crate (a moving body)", {-6, 0, 6}, 0.5f, Vec3(-6, 0, 6)},
      {"inside the trigger", {-6, 0, -6}, 0.5f, Vec3(-6, 0, -6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = NavMesh::SamplePosition(c.point, c.radius);
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (!hit) continue;
    EXPECT_NEAR(hit->x, c.expected->x, 0.1f);
    EXPECT_NEAR(hit->z, c.expected->z, 0.1f);
    EXPECT_NEAR(hit->y, c.expected->y, 0.3f);
  }
}

TEST_F(NavLevel, AGoalInAClosedPenIsOutOfReach) {
  NavMeshPath p = Path({-4, 0, 0}, {7, 0, -7});
  EXPECT_EQ(p.status, NavPathStatus::Partial);
  // The partial way ends outside the pen, next to it.
  ASSERT_FALSE(p.corners.empty());
  Vec3 end = p.corners.back();
  EXPECT_FALSE(end.x > 6 && end.x < 8 && end.z > -8 && end.z < -6);
  EXPECT_LT(std::hypot(end.x - 7, end.z + 7), 3.0f);
  // From inside, only the pen's floor is reachable.
  EXPECT_TRUE(NavMesh::CalculatePath({6.5f, 0, -7.5f}, {7.5f, 0, -6.5f}, p));
  EXPECT_FALSE(NavMesh::CalculatePath({7, 0, -7}, {4, 0, 0}, p));
}

TEST_F(NavLevel, CarvingObstaclesCloseAndOpenTheWayLive) {
  // A row of blocks across the way round the wall's end.
  std::vector<GameObject*> row;
  for (float z = kWallEndZ + 0.5f; z < 12; z += 1) row.push_back(AddBlock({0, 0.5f, z}));
  w.Step();
  EXPECT_EQ(Path({-4, 0, 0}, {4, 0, 0}).status, NavPathStatus::Partial);

  // One block gone: the way leads through its gap.
  const int before = nav().version();
  GameObject* gone = row[4];
  const float gapZ = gone->transform().position().z;
  World::Get().Destroy(gone);
  w.Step(2);
  EXPECT_GT(nav().version(), before);
  NavMeshPath p = Path({-4, 0, 0}, {4, 0, 0});
  ASSERT_EQ(p.status, NavPathStatus::Complete);
  ASSERT_TRUE(CrossingZ(p.corners));
  EXPECT_NEAR(*CrossingZ(p.corners), gapZ, 0.25f);

  // A block moved into the gap closes it and opens its old place.
  row[5]->transform().SetPosition({0, 0.5f, gapZ});
  w.Step();
  EXPECT_NEAR(*CrossingZ(Path({-4, 0, 0}, {4, 0, 0}).corners), gapZ + 1, 0.25f);
  // Carving switched off, or the object deactivated, cuts nothing: the way is shut again once both of
  // the others are back.
  auto* moved = row[5]->GetComponent<NavMeshObstacle>();
  moved->carving = false;
  w.Step();
  float z = *CrossingZ(Path({-4, 0, 0}, {4, 0, 0}).corners);
  EXPECT_TRUE(z > gapZ - 0.3f && z < gapZ + 1.3f) << z;
  moved->carving = true;
  row[6]->SetActive(false);
  w.Step();
  z = *CrossingZ(Path({-4, 0, 0}, {4, 0, 0}).corners);
  EXPECT_TRUE(z > gapZ + 0.7f && z < gapZ + 2.3f) << z;
  row[6]->SetActive(true);
  row[4] = AddBlock({0, 0.5f, gapZ + 1});
  w.Step();
  EXPECT_EQ(Path({-4, 0, 0}, {4, 0, 0}).status, NavPathStatus::Partial);
}

TEST_F(NavLevel, ObstacleSolidsAreNotBakedSoTheirPlaceIsWalkableOnceTheyGo) {
  GameObject* block = AddBlock({3, 0.5f, 3});
  w.Step();
  EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 0.5f));
  nav().Build();  // a rebuild with the block standing keeps it carved, not baked
  EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 0.5f));
  World::Get().Destroy(block);
  w.Step(2);
  EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, 0.5f));
}

TEST_F(NavLevel, ATurnedObstacleCutsAlongItsOwnAxes) {
  // A bar longer than a tile is wide, turned 45 degrees: it is carved in pieces, all along its length.
  GameObject* bar = AddBlock({6, 0.5f, 6});
  bar->GetComponent<NavMeshObstacle>()->size = {0.6f, 1, 8};
  bar->transform().SetEulerAngles({0, 45, 0});
  w.Step();
  const Vec3 along = bar->transform().forward() * Vec3(1, 0, 1);
  const Vec3 across = bar->transform().right() * Vec3(1, 0, 1);
  const Vec3 centre(6, 0, 6);
  for (float t : {-3.8f, -2.0f, 0.0f, 2.0f, 3.8f}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(NavMesh::SamplePosition(centre + along * t, 0.2f));
    // Beside the bar, and where a bar turned the other way would lie, the floor is walkable.
    EXPECT_TRUE(NavMesh::SamplePosition(centre + along * t + across * 1.0f, 0.2f));
    if (t != 0) {
      EXPECT_TRUE(NavMesh::SamplePosition(centre + across * t, 0.2f));
    }
  }
  EXPECT_TRUE(NavMesh::SamplePosition(centre + along * 5.0f, 0.2f));
}

TEST(NavMeshEmpty, ALevelWithoutFloorSaysSoOnceAndAnswersNothing) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Sensor", "components": [{"type": "BoxCollider", "isTrigger": true}]}]})");
  NavMeshPath p;
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, p));
  EXPECT_EQ(p.status, NavPathStatus::Invalid);
  EXPECT_TRUE(p.corners.empty());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 100));
  w.Step(3);
  ASSERT_EQ(w.Errors().size(), 1u);
  EXPECT_EQ(w.Errors()[0], "The navigation mesh of scene 'Test' has no walkable area: nothing there can walk");
}

}  // namespace
}  // namespace by
