// Spawn points inside a polygon: the grid anchored at the object, the even-odd rule on a concave outline,
// the cache, and an outline too short to be one.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/test_world.h"
#include "mining/spawn_zone_polygon.h"
#include "platform/core/log.h"

namespace by {
namespace {

struct Polygon : ::testing::Test {
  test::TestWorld w;

  SpawnZonePolygon& Load(const std::string& at, const std::string& points, float offset, const std::string& name = "Zone") {
    Log::Clear();
    w.LoadSceneText(R"({"objects": [{"name": ")" + name + R"(", "position": )" + at + R"(, "components": [
        {"type": "SpawnZonePolygon", "points": )" + points + R"(, "offset": )" + std::to_string(offset) + "}]}]}");
    return *w.Find(name)->GetComponent<SpawnZonePolygon>();
  }
};

// A square of 6 m round an object at (10, 3, 20), step 2: the grid runs out from the object's own place,
// so it takes x and z at the object's coordinates +-2 and no point on the far rows outside the square.
TEST_F(Polygon, AGridAnchoredAtTheObjectInsideTheOutline) {
  SpawnZonePolygon& zone = Load("[10, 3, 20]", "[[-3, -3], [3, -3], [3, 3], [-3, 3]]", 2);
  std::vector<Vec3> expected;
  for (float z : {18.f, 20.f, 22.f})
    for (float x : {8.f, 10.f, 12.f}) expected.emplace_back(x, 3, z);
  EXPECT_EQ(zone.GetSpawnZones(), expected) << "rows by z, x inside each, at the object's height";
}

// An L: the notch at the top right holds no point (even-odd rule on a concave outline).
TEST_F(Polygon, TheNotchOfAConcaveOutlineStaysEmpty) {
  SpawnZonePolygon& zone = Load("[0, 0, 0]", "[[-0.5, -0.5], [3.5, -0.5], [3.5, 1.5], [1.5, 1.5], [1.5, 3.5], [-0.5, 3.5]]", 1);
  std::vector<Vec3> points = zone.GetSpawnZones();
  EXPECT_EQ(points.size(), 12u);
  auto has = [&](float x, float z) { return std::count(points.begin(), points.end(), Vec3(x, 0, z)) == 1; };
  EXPECT_TRUE(has(3, 1));
  EXPECT_TRUE(has(1, 3));
  EXPECT_FALSE(has(2, 2)) << "in the notch";
  EXPECT_FALSE(has(3, 3)) << "in the notch";
  EXPECT_FALSE(has(-1, 0)) << "the grid's outer row is outside";
}

TEST_F(Polygon, ThePointsAreWorkedOutOnce) {
  SpawnZonePolygon& zone = Load("[0, 0, 0]", "[[-3, -3], [3, -3], [3, 3], [-3, 3]]", 2);
  std::vector<Vec3> first = zone.GetSpawnZones();
  w.Find("Zone")->transform().SetPosition({50, 0, 50});
  EXPECT_EQ(zone.GetSpawnZones(), first) << "kept from the first call";
}

TEST_F(Polygon, AnOutlineOfFewerThanTwoPointsOrWithoutAStepGivesNone) {
  struct Case {
    const char* name;
    const char* points;
    float offset;
    const char* logged;
  } cases[] = {
      {"Empty", "[]", 2, "You need to set polygon before get points from there Empty"},
      {"OnePoint", "[[1, 1]]", 2, "You need to set polygon before get points from there OnePoint"},
      {"NoStep", "[[-3, -3], [3, -3], [3, 3]]", 0, "Spawn polygon NoStep has no grid step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnZonePolygon& zone = Load("[0, 0, 0]", c.points, c.offset, c.name);
    EXPECT_TRUE(zone.GetSpawnZones().empty());
    const auto& logged = Log::Entries();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const LogEntry& e) { return e.message == c.logged; }));
  }
}

}  // namespace
}  // namespace by
