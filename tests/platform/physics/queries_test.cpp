/*
 * Asks the physics world what rays, spheres and boxes meet, and compares the answers with figures
 * worked out from the shapes' geometry. Helpers put one named collider on each object, and most
 * results are compared by object name. The Queries fixture starts with an empty world, while
 * RayRow adds a row of boxes that differ in layer and trigger flag, for testing filters and order.
 * New colliders can be queried straight away; one that is moved after a query needs a sync or a
 * frame step before the next query is made.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "harness/expect_vec.h"
#include "harness/test_world.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"

namespace by {
namespace {

// The layer is set before the collider is added, so the collider is on its final layer from the
// start.
template <class C>
C* Add(const std::string& name, Vec3 position, int layer = 0) {
  GameObject* go = World::Get().CreateObject(name);
  go->transform().SetPosition(position);
  go->layer = layer;
  return go->AddComponent<C>();
}

BoxCollider* AddLayerBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1), int layer = 0) {
  auto* b = Add<BoxCollider>(name, position, layer);
  b->size = size;
  return b;
}

using test::ExpectNear;

// A hit without a collider becomes "none", so a miss can be compared like any other result.
std::string NameOf(const RaycastHit& h) { return h.collider ? h.gameObject()->name : "none"; }

class Queries : public ::testing::Test {
 protected:
  test::TestWorld w;
};

struct RayCase {
  const char* what;
  // Kept as a function because it has to run inside the loop, after the world has been reset for
  // its case.
  std::function<void()> build;  // one collider named "T"
  Vec3 origin;
  float distance;
  // Also called late: the turned box reads its normal from the object "T", which exists only once
  // the case is built.
  std::function<Vec3()> normal;
};

TEST_F(Queries, RayHitsEachShapeAtItsSurface) {
  // For the box turned 30 degrees: its front face is 1 from the centre along the face's normal,
  // but 1 / cos 30 = 1.155 along the ray, so the hit comes at 5 - 1.155 = 3.845.
  const float cos30 = std::cos(30 * kDeg2Rad);
  // Two results worked out. The sphere is met 0.5 above its centre, where its half depth is sqrt(1
  // - 0.25) = 0.866. The capsule of height 4 has its upper cap centred at y 1.5, so a ray at 1.8
  // passes 0.3 above that: the half depth is sqrt(0.25 - 0.09) = 0.4, the distance 4.6 and the
  // normal (0, 0.3, -0.4) / 0.5.
  std::vector<RayCase> cases = {
      {"box", [] { AddLayerBox("T", {0, 0, 5}, Vec3(2)); }, {0, 0, 0}, 4, [] { return Vec3(0, 0, -1); }},
      {"scaled box",
       [] { AddLayerBox("T", {0, 0, 10})->gameObject().transform().SetLocalScale({1, 1, 4}); },
       {0, 0, 0}, 8, [] { return Vec3(0, 0, -1); }},
      {"box turned upright reaches the ray",
       [] { AddLayerBox("T", {0, 0, 5}, {4, 1, 1})->gameObject().transform().SetEulerAngles({0, 0, 90}); },
       {0, 1.5f, 0}, 4.5f, [] { return Vec3(0, 0, -1); }},
      {"box turned about Y",
       [] { AddLayerBox("T", {0, 0, 5}, Vec3(2))->gameObject().transform().SetEulerAngles({0, 30, 0}); },
       {0, 0, 0}, 5 - 1 / cos30, [] { return -World::Get().Find("T")->transform().forward(); }},
      {"sphere off its centre",
       [] { Add<SphereCollider>("T", {0, 0, 5})->radius = 1; },
       {0, 0.5f, 0}, 5 - std::sqrt(0.75f), [] { return Vec3(0, 0.5f, -std::sqrt(0.75f)); }},
      {"capsule side",
       [] { Add<CapsuleCollider>("T", {0, 0, 5})->height = 4; },
       {0, 1, 0}, 4.5f, [] { return Vec3(0, 0, -1); }},
      {"capsule cap",
       [] { Add<CapsuleCollider>("T", {0, 0, 5})->height = 4; },
       {0, 1.8f, 0}, 4.6f, [] { return Vec3(0, 0.6f, -0.8f); }},
      {"capsule along X, end on",
       [] {
         auto* c = Add<CapsuleCollider>("T", {0, 0, 5});
         c->height = 4;
         // Direction 0 lays the capsule along its own X axis, and the turn about Y then points
         // that axis along the ray. The hit is on the tip of the cap, half the height before the
         // centre: 5 - 2 = 3.
         c->direction = 0;
         c->gameObject().transform().SetEulerAngles({0, 90, 0});
       },
       {0, 0, 0}, 3, [] { return Vec3(0, 0, -1); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    World::Reset();
    c.build();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, kForward, hit));
    EXPECT_EQ(NameOf(hit), "T");
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    ExpectNear(hit.point, c.origin + kForward * c.distance);
    ExpectNear(hit.normal, c.normal());
    // Just short of the surface there is nothing.
    EXPECT_FALSE(Physics::Raycast(c.origin, kForward, c.distance - 0.01f));
  }
}

class RayRow : public Queries {
 protected:
  // Unit boxes along +Z: near faces at 2.5 (layer 8), 5.5 (a trigger), 8.5, and 11.5 (Ignore Raycast).
  void SetUp() override {
    // The row runs along the ray, so each box hides those behind it, and a filter shows its effect
    // by which name comes up next.
    AddLayerBox("L8", {0, 0, 3}, Vec3(1), 8);
    AddLayerBox("Trig", {0, 0, 6})->isTrigger = true;
    AddLayerBox("Plain", {0, 0, 9});
    AddLayerBox("Ignored", {0, 0, 12}, Vec3(1), Physics::kIgnoreRaycastLayer);
  }
  // Returns the name of the first accepted hit. The default reach of 100 covers the whole row, so
  // a "none" there comes from the filter or the start point.
  std::string Cast(Vec3 origin, int mask = Physics::kDefaultRaycastLayers,
                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal, float maxDistance = 100) {
    RaycastHit hit;
    return Physics::Raycast(origin, kForward, hit, maxDistance, mask, q) ? NameOf(hit) : "none";
  }
};

TEST_F(RayRow, NearestAcceptedColliderWins) {
  // All layers but 8.
  const int notL8 = ~(1 << 8);
  EXPECT_EQ(Cast({0, 0, 0}), "L8");
  EXPECT_EQ(Cast({0, 0, 0}, notL8), "Trig");
  EXPECT_EQ(Cast({0, 0, 0}, notL8, QueryTriggerInteraction::Ignore), "Plain");
  // This setting applies only to queries that pass UseGlobal; the explicit Collide below still
  // finds the trigger.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Cast({0, 0, 0}, notL8), "Plain");
  EXPECT_EQ(Cast({0, 0, 0}, notL8, QueryTriggerInteraction::Collide), "Trig");
  EXPECT_EQ(Cast({0, 0, 10}), "none");  // the default mask skips Ignore Raycast
  EXPECT_EQ(Cast({0, 0, 10}, 1 << Physics::kIgnoreRaycastLayer), "Ignored");
  // The first face is at 2.5, just beyond the limit of 2.4.
  EXPECT_EQ(Cast({0, 0, 0}, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, 2.4f), "none");
  EXPECT_EQ(Cast({0, 0, 0}, 0), "none");
  // A reach of zero hits nothing, even with every layer in the mask.
  EXPECT_EQ(Cast({0, 0, 0}, -1, QueryTriggerInteraction::UseGlobal, 0), "none");
  EXPECT_EQ(Cast({std::nanf(""), 0, 0}), "none");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, std::nanf(""), 1}));
}

TEST_F(RayRow, RayStartingInsideAColliderSkipsIt) {
  // The ray starts at the centre of L8 and does not report the face it leaves by.
  EXPECT_EQ(Cast({0, 0, 3}), "Trig");
  EXPECT_EQ(Cast({0, 0, 2.5f}), "L8");  // on the surface, going in
}

TEST_F(RayRow, DisabledAndInactiveCollidersAreNotHit) {
  // Two ways of taking a collider out: first the component alone is disabled, then a whole object
  // is deactivated.
  World::Get().Find("L8")->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Cast({0, 0, 0}), "Trig");
  World::Get().Find("Trig")->SetActive(false);
  EXPECT_EQ(Cast({0, 0, 0}), "Plain");
}

TEST_F(RayRow, RaycastAllListsEveryHitNearestFirst) {
  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2});  // the direction need not be of unit length
  std::vector<std::string> names;
  std::vector<float> distances;
  for (auto& h : hits) {
    names.push_back(NameOf(h));
    distances.push_back(h.distance);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"L8", "Trig", "Plain"}));
  // Distances are in world units, not multiples of the direction given: with a direction of length
  // 2 the first hit is still at 2.5, not 1.25.
  EXPECT_NEAR(distances[0], 2.5f, 1e-4f);
  EXPECT_NEAR(distances[2], 8.5f, 1e-4f);
  // Layer 8 is masked out and Plain at 8.5 is beyond the limit of 6, which leaves only the trigger
  // at 5.5.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 6, ~(1 << 8)).size(), 1u);
  // A zero direction gives an empty list.
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, Vec3(0)).empty());
}

TEST_F(Queries, LongRaysCrossTheGridAndFindLargeColliders) {
  AddLayerBox("Ground", {0, -0.5f, 0}, {400, 1, 400});
  AddLayerBox("Far", {30, 0, 30});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({100, 20, -150}, -kUp, hit));
  EXPECT_EQ(NameOf(hit), "Ground");
  EXPECT_NEAR(hit.distance, 20, 1e-3f);
  ExpectNear(hit.normal, kUp);
  // The ray runs diagonally, 0.2 above the ground's top, with z always 0.2 ahead of x. It has
  // entered the box's z range at x 29.3, so the hit is on the x face at 29.5.
  ASSERT_TRUE(Physics::Raycast({-100, 0.2f, -99.8f}, {1, 0, 1}, hit));
  EXPECT_EQ(NameOf(hit), "Far");
  EXPECT_NEAR(hit.point.x, 29.5f, 1e-3f);
  // From outside everything, pointing away: nothing.
  EXPECT_FALSE(Physics::Raycast({-300, 5, 0}, {-1, 0, 0}));
}

TEST_F(Queries, NewCollidersAreSeenAtOnceAndMovedOnesAfterASync) {
  auto* box = AddLayerBox("B", {0, 0, 5});
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
  box->transform().SetPosition({0, 10, 5});
  // Brings the moved transform into the queries without a frame; further down, w.Step() has the
  // same effect.
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward));
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, kForward));
  box->transform().SetPosition({0, 0, 5});
  w.Step();
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward));
}

// Sorted, so that the comparisons do not depend on the order in which a query lists its finds.
std::vector<std::string> Names(const std::vector<Collider*>& list) {
  std::vector<std::string> out;
  for (auto* c : list) out.push_back(c->gameObject().name);
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(Queries, BoundsFollowRotationAndScale) {
  auto* box = AddLayerBox("B", {1, 2, 3}, {2, 1, 1});
  box->transform().SetEulerAngles({0, 90, 0});
  box->transform().SetLocalScale({1, 3, 1});
  geom::Aabb b = box->bounds();
  // Scaling makes the size (2, 3, 1), and the quarter turn about Y swaps x and z to (1, 3, 2).
  // Half of that on each side of (1, 2, 3) gives these corners.
  ExpectNear(b.min, {0.5f, 0.5f, 2});
  ExpectNear(b.max, {1.5f, 3.5f, 4});
}

TEST_F(Queries, OverlapsAreExactAndFiltered) {
  AddLayerBox("Box", {0, 0, 0}, Vec3(2));
  Add<SphereCollider>("Ball", {3, 0, 0});
  Add<CapsuleCollider>("Pole", {0, 0, 3}, 9);
  Add<SphereCollider>("Zone", {-3, 0, 0})->isTrigger = true;
  using V = std::vector<std::string>;
  // Off the box's corner: inside its bounds, outside the box.
  EXPECT_EQ(Names(Physics::OverlapSphere({1.4f, 1.4f, 0}, 0.5f)), V{});
  // The box's edge at (1, 1) is sqrt(0.4² + 0.4²) = 0.566 from the sphere's centre, so a radius of
  // 0.5 misses and 0.6 touches.
  EXPECT_EQ(Names(Physics::OverlapSphere({1.4f, 1.4f, 0}, 0.6f)), V{"Box"});
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10)), (V{"Ball", "Box", "Pole", "Zone"}));
  // The mask drops the pole on layer 9, and ignoring triggers drops the zone.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 10, ~(1 << 9), QueryTriggerInteraction::Ignore)), (V{"Ball", "Box"}));
  // A thin query box between the ball and the pole meets them only when turned to lie along their line.
  const Vec3 mid{1.5f, 0, 1.5f}, half{0.2f, 0.2f, 2.4f};
  EXPECT_EQ(Names(Physics::OverlapBox(mid, half)), V{});
  // Turned by -45 degrees, the long side lies on the line from (3, 0, 0) to (0, 0, 3). It reaches
  // 2.4 each way, past both centres at 2.12. Turned the other way it points at the origin and
  // meets the box's edge, 0.71 away.
  EXPECT_EQ(Names(Physics::OverlapBox(mid, half, Euler(0, -45, 0))), (V{"Ball", "Pole"}));
  EXPECT_EQ(Names(Physics::OverlapBox(mid, half, Euler(0, 45, 0))), V{"Box"});
}

TEST_F(Queries, SphereCastStopsWhereTheSphereTouches) {
  AddLayerBox("B", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, kForward, hit));
  // The distance is how far the sphere's centre travels: it stops one radius before the face at
  // 4.5. The hit point is the contact on the face.
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  // Grazing the edge counts, passing clear does not; neither does a start overlapping the box.
  EXPECT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, kForward, hit));
  // The box's edge is at x 0.5. A centre at 0.9 passes within 0.4 of it and touches, while one at
  // 1.1 stays 0.6 away.
  EXPECT_NEAR(hit.point.x, 0.5f, 1e-3f);
  EXPECT_FALSE(Physics::SphereCast({1.1f, 0, 0}, 0.5f, kForward, hit));
  // From z 4.2 the sphere reaches to 4.7, already past the face at 4.5, so the box is not
  // reported.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 4.2f}, 0.5f, kForward, hit));
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, kForward, hit, 3.9f));
}

}  // namespace
}  // namespace by
