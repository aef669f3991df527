/*
 * Moves a capsule-shaped character through small worlds of boxes and checks where it ends up, what
 * it reports and what lets it through. Each frame the Walker behaviour turns a walking velocity
 * and a fall speed into one Move, while the Mover fixture builds the ground and the hero and steps
 * the world. Expected resting places are a surface's position less the radius of 0.5 and the skin
 * gap. Tests that call Move themselves disable the Walker first, so that its moves do not mix with
 * theirs. Tests that loop over cases reset the world and build it anew for each.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "trigger_log.h"

namespace by {
namespace {

// Walks like the game's characters: a set walking velocity plus a fall speed that grows while the mover
// is off the ground and resets on it.
struct Walker : Behaviour {
  Vec3 walk{0};
  // Zero or negative: a downward speed in units per second that is carried from frame to frame.
  float fall = 0;
  void Update() override {
    auto* cc = GetComponent<CharacterController>();
    float dt = Time::deltaTime();
    // The grounded state comes from the Move before this one. A new mover has none yet, so its
    // first frame already adds a little fall, 9.81 / 60 = 0.16, which brings it into contact with
    // the ground.
    if (!cc->isGrounded()) fall -= 9.81f * dt;
    else if (fall < 0) fall = 0;
    cc->Move((walk + Vec3(0, fall, 0)) * dt);
  }
};

// The position is the box's centre and the size its full extent; the rotation turns it about that
// centre.
BoxCollider* AddBox(const std::string& name, Vec3 center, Vec3 size, Vec3 euler = Vec3(0)) {
  GameObject* go = World::Get().CreateObject(name);
  go->transform().SetPosition(center);
  go->transform().SetEulerAngles(euler);
  auto* b = go->AddComponent<BoxCollider>();
  b->size = size;
  return b;
}

class Mover : public ::testing::Test {
 protected:
  // A 2-high mover of radius 0.5 whose feet are at its object's position.
  CharacterController* AddHero(const std::string& name, Vec3 feet, Vec3 walk = Vec3(0)) {
    GameObject* go = World::Get().CreateObject(name);
    go->transform().SetPosition(feet);
    auto* cc = go->AddComponent<CharacterController>();
    // Raises the capsule by half its height of 2, which puts its lowest point at the object's
    // origin. Height and radius are left at their defaults, and the figures in these tests depend
    // on them.
    cc->center = {0, 1, 0};
    go->AddComponent<Walker>()->walk = walk;
    return cc;
  }
  // The centre at -0.5 and a thickness of 1 put the top at y 0.
  void AddGround() { AddBox("Ground", {0, -0.5f, 0}, {60, 1, 60}); }
  static Vec3 Feet(CharacterController* cc) { return cc->transform().position(); }
  static Walker* WalkerOf(CharacterController* cc) { return cc->GetComponent<Walker>(); }
  test::TestWorld w;
};

// The gap the mover keeps from what it touches: on ground at y 0 its feet rest at 0.01.
constexpr float kSkin = 0.01f;

TEST_F(Mover, FallsOntoABoxAndStandsStill) {
  AddGround();
  AddBox("Crate", {0, 0, 0}, {2, 2, 2});
  auto* hero = AddHero("Hero", {0.3f, 3, 0});
  w.StepSeconds(2);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_TRUE(hero->collisionFlags() & kCollidedBelow);
  EXPECT_NEAR(Feet(hero).y, 1 + kSkin, 0.01f);
  EXPECT_NEAR(Feet(hero).x, 0.3f, 1e-4f);
  EXPECT_EQ(WalkerOf(hero)->fall, 0);
  float y = Feet(hero).y;
  w.StepSeconds(1);
  EXPECT_TRUE(hero->isGrounded());
  // Standing must neither sink nor creep upwards, although Move is still called every frame with a
  // zero motion.
  EXPECT_NEAR(Feet(hero).y, y, 1e-4f);
  EXPECT_LT(glm::length(hero->velocity()), 1e-3f);
}

TEST_F(Mover, SlidesAlongAWallAndReportsTheHit) {
  AddGround();
  AddBox("Wall", {2, 1.5f, 0}, {1, 3, 20});
  auto* hero = AddHero("Hero", {0, 0, 0}, {3, 0, 3});
  std::vector<ControllerColliderHit> wallHits;
  // Keeps only the wall's hits, so that contacts with the ground cannot end up in the list.
  hero->onColliderHit.Subscribe([&](const ControllerColliderHit& h) {
    if (h.gameObject().name == "Wall") wallHits.push_back(h);
  });
  w.StepSeconds(2);
  // The wall's near face is at 2 - 0.5 = 1.5, so the mover's centre stops at 1.5 - 0.5 - 0.01 =
  // 0.99.
  EXPECT_NEAR(Feet(hero).x, 1.5f - 0.5f - kSkin, 0.01f);
  // Two seconds at 3 make 6 units along z: the wall takes away the motion into it but must not
  // slow the motion along it.
  EXPECT_GT(Feet(hero).z, 5.8f);
  EXPECT_LE(Feet(hero).z, 6.0f + 1e-3f);
  EXPECT_NEAR(Feet(hero).y, kSkin, 0.01f);
  EXPECT_TRUE(hero->isGrounded());
  EXPECT_TRUE(hero->collisionFlags() & kCollidedSides);
  // Velocity is the move that was really made, so the blocked part is gone from it.
  EXPECT_NEAR(hero->velocity().x, 0, 1e-3f);
  EXPECT_NEAR(hero->velocity().z, 3, 1e-2f);
  ASSERT_FALSE(wallHits.empty());
  const ControllerColliderHit& h = wallHits.back();
  EXPECT_EQ(h.controller, hero);
  EXPECT_NEAR(h.point.x, 1.5f, 1e-3f);
  EXPECT_NEAR(h.normal.x, -1, 1e-3f);
  // The direction is the one asked for, at unit length: (3, 0, 3) becomes 0.707 in x. The
  // direction of the slide would have 0 there.
  EXPECT_NEAR(h.moveDirection.x, std::sqrt(0.5f), 1e-3f);
}

TEST_F(Mover, WalksSmoothlyOverAFloorOfBlocks) {
  for (int x = 0; x < 12; ++x) AddBox("Block", {x + 0.5f, -0.5f, 0}, {1, 1, 1});
  auto* hero = AddHero("Hero", {0.5f, 0, 0}, {3, 0, 0});
  w.Step();
  // At 3 / 60 = 0.05 a frame the mover gets from x 0.5 to about 8, crossing many seams between
  // blocks but staying on the 12-unit floor. No seam may catch, lift or slow it.
  for (int frame = 0; frame < 150; ++frame) {
    w.Step();
    ASSERT_TRUE(hero->isGrounded()) << frame;
    ASSERT_NEAR(Feet(hero).y, kSkin, 0.01f) << frame;
    ASSERT_NEAR(hero->velocity().x, 3, 0.01f) << frame;
  }
}

TEST_F(Mover, WalksOffAnEdgeAndFallsWithGravity) {
  AddBox("Platform", {0, -0.5f, 0}, {4, 1, 4});
  auto* hero = AddHero("Hero", {0, 0, 0}, {2, 0, 0});
  int frames = 0;
  // Before its first Move the mover does not count as grounded, so the first pass has to be
  // forced.
  while (hero->isGrounded() || frames == 0) {
    w.Step();
    ASSERT_LT(++frames, 200);
  }
  // Off the ground at the edge, not before.
  EXPECT_GT(Feet(hero).x, 2 - 0.5f);
  w.StepSeconds(0.25);
  float v1 = hero->velocity().y;
  float y1 = Feet(hero).y;
  w.StepSeconds(0.25);
  EXPECT_FALSE(hero->isGrounded());
  // Comparing two moments a quarter second apart makes the exact frame of leaving the edge
  // irrelevant: the change is -9.81 * 0.25 = -2.45.
  EXPECT_NEAR(hero->velocity().y - v1, -9.81f * 0.25f, 0.05f);
  EXPECT_LT(Feet(hero).y, y1 - 0.5f);
  EXPECT_GT(Feet(hero).x, 2.5f);
}

struct StepCase {
  float height;
  bool climbs;
};

TEST_F(Mover, StepsUpLowStepsOnly) {
  for (StepCase c : {StepCase{0.25f, true}, StepCase{0.6f, false}}) {
    SCOPED_TRACE(c.height);
    World::Reset();
    AddGround();
    AddBox("Step", {4, c.height / 2, 0}, {4, c.height, 4});
    auto* hero = AddHero("Hero", {0, 0, 0}, {2, 0, 0});
    w.StepSeconds(2);
    if (c.climbs) {
      // The step's face is at x 2, and two seconds at 2 make 4 units, so climbing may cost hardly
      // any way.
      EXPECT_GT(Feet(hero).x, 3.9f);
      EXPECT_NEAR(Feet(hero).y, c.height + kSkin, 0.01f);
      EXPECT_TRUE(hero->isGrounded());
    } else {
      EXPECT_NEAR(Feet(hero).x, 2 - 0.5f - kSkin, 0.01f);
      EXPECT_NEAR(Feet(hero).y, kSkin, 0.01f);
    }
  }
}

struct SlopeCase {
  float angle, slopeLimit;
  bool climbs;
};

TEST_F(Mover, ClimbsSlopesUpToItsLimit) {
  for (SlopeCase c : {SlopeCase{30, 45, true}, SlopeCase{60, 45, false}, SlopeCase{60, 70, true}}) {
    SCOPED_TRACE(testing::Message() << c.angle << " degrees, limit " << c.slopeLimit);
    World::Reset();
    AddGround();
    // A ramp rising along +X from the ground at x = 1.
    float a = c.angle * kDeg2Rad;
    // The centre lies 5 along the slope from (1, 0), half the ramp's length of 10, so its lower
    // end is at ground level at x 1. For 30 degrees the centre is at (5.33, 2.5).
    AddBox("Ramp", {1 + 5 * std::cos(a), 5 * std::sin(a), 0}, {10, 0.2f, 4}, {0, 0, c.angle});
    auto* hero = AddHero("Hero", {0, 0, 0}, {1.5f, 0, 0});
    hero->slopeLimit = c.slopeLimit;
    w.StepSeconds(2);
    if (c.climbs) {
      EXPECT_GT(Feet(hero).y, 0.9f);
      EXPECT_TRUE(hero->isGrounded());
    } else {
      // The bounds leave room for riding up a little where the capsule meets the ramp, but not for
      // climbing.
      EXPECT_LT(Feet(hero).y, 0.5f);
      EXPECT_LT(Feet(hero).x, 1.5f);
    }
  }
}

TEST_F(Mover, FastMovesDoNotPassThinWalls) {
  AddGround();
  AddBox("Wall", {5, 1.5f, 0}, {0.05f, 3, 10});
  auto* hero = AddHero("Hero", {0, 0, 0});
  hero->GetComponent<Walker>()->SetEnabled(false);
  w.Step();
  // A single move of 30 units against a wall 0.05 thick: testing only the end position would miss
  // the wall, so the way itself has to be checked.
  hero->Move({30, 0, 0});
  EXPECT_NEAR(Feet(hero).x, 5 - 0.025f - 0.5f - kSkin, 0.01f);
  hero->Move({-2, 0, 3});  // away and along the wall, then back through it
  hero->Move({40, -0.5f, 0});
  EXPECT_LT(Feet(hero).x, 5 - 0.025f - 0.5f);
}

TEST_F(Mover, VelocityIsThisFramesMoveAndTeleportsAreNotMoves) {
  AddGround();
  auto* hero = AddHero("Hero", {0, 0, 0}, {3, 0, 0});
  w.Step(3);
  EXPECT_NEAR(hero->velocity().x, 3, 1e-3f);
  Walker* walker = WalkerOf(hero);
  walker->SetEnabled(false);
  w.Step();
  // A frame without a Move leaves no velocity over from the frame before.
  EXPECT_EQ(hero->velocity(), Vec3(0));
  hero->transform().SetPosition({10, 0, 10});
  walker->SetEnabled(true);
  w.Step();
  EXPECT_NEAR(hero->velocity().x, 3, 1e-3f);
  // Only the Move counts: one frame adds 3 / 60 = 0.05 to the new place. Were the jump of 10
  // included, the velocity would be in the hundreds.
  EXPECT_NEAR(Feet(hero).x, 10 + 3.0f / 60, 1e-3f);
  EXPECT_NEAR(Feet(hero).z, 10, 1e-4f);
}

TEST_F(Mover, DisabledOrInactiveMoverDoesNotMove) {
  AddGround();
  auto* hero = AddHero("Hero", {0, 0, 0});
  WalkerOf(hero)->SetEnabled(false);
  w.Step();
  hero->SetEnabled(false);
  EXPECT_EQ(hero->Move({1, 0, 0}), kCollidedNone);
  EXPECT_EQ(Feet(hero), Vec3(0));
  EXPECT_EQ(hero->velocity(), Vec3(0));
  hero->SetEnabled(true);
  // A move that is not a number is refused as a whole, so it cannot spoil the position.
  EXPECT_EQ(hero->Move({std::nanf(""), 0, 0}), kCollidedNone);
  EXPECT_EQ(Feet(hero), Vec3(0));
  hero->gameObject().SetActive(false);
  hero->Move({1, 0, 0});
  EXPECT_EQ(Feet(hero), Vec3(0));
}

TEST_F(Mover, EntersAndLeavesTriggersOnItsWay) {
  AddGround();
  auto* zone = AddBox("Zone", {3, 1, 0}, {2, 2, 2});
  zone->isTrigger = true;
  zone->gameObject().AddComponent<test::TriggerLog>();
  auto* hero = AddHero("Hero", {0, 0, 0}, {2, 0, 0});
  hero->gameObject().AddComponent<test::TriggerLog>();
  // Taking the calls also empties the log, so each later list holds only what happened since the
  // last take.
  test::TakeTriggerCalls();
  w.StepSeconds(1.5);
  // The zone spans x 2 to 4. After 1.5 s the hero is at x 3, inside it, and after 3 s at x 6,
  // clear of it. Each object's log gets its own call.
  EXPECT_EQ(test::TakeTriggerCalls(), (std::vector<std::string>{"Hero+Zone", "Zone+Hero"}));
  w.StepSeconds(1.5);
  EXPECT_GT(Feet(hero).x, 5);
  EXPECT_EQ(test::TakeTriggerCalls(), (std::vector<std::string>{"Hero-Zone", "Zone-Hero"}));
}

TEST_F(Mover, PairIgnoresAndTheLayerMatrixLetMoversThroughWalls) {
  AddGround();
  auto* wall = AddBox("Wall", {3, 1.5f, 0}, {0.5f, 3, 20});
  wall->gameObject().layer = 10;
  auto* ghost = AddHero("Ghost", {0, 0, 0}, {2, 0, 0});
  auto* blocked = AddHero("Blocked", {0, 0, 4}, {2, 0, 0});
  auto* layered = AddHero("Layered", {0, 0, -4}, {2, 0, 0});
  layered->gameObject().layer = 9;
  AddHero("Bystander", {1.5f, 0, 0});  // other movers never block
  // The ghost is let through by the pair, the layered hero by layers 9 and 10. The third hero has
  // neither exemption and shows that the wall still blocks.
  Physics::IgnoreCollision(wall, ghost);
  Physics::IgnoreLayerCollision(9, 10);
  w.StepSeconds(3);
  EXPECT_GT(Feet(ghost).x, 5);
  EXPECT_GT(Feet(layered).x, 5);
  EXPECT_NEAR(Feet(blocked).x, 3 - 0.25f - 0.5f - kSkin, 0.01f);
}

TEST_F(Mover, PushedOutOfASolidThatAppearsInsideIt) {
  AddGround();
  auto* hero = AddHero("Hero", {0, 0, 0});
  w.Step();
  AddBox("Crate", {0.3f, 1, 0}, {1, 1, 1});
  w.Step();
  // The crate spans x -0.2 to 0.8. Leaving on the -X side takes 0.71, less than any other side, so
  // that is where the mover ends up.
  EXPECT_NEAR(Feet(hero).x, 0.3f - 0.5f - 0.5f - kSkin, 0.01f);
  EXPECT_NEAR(Feet(hero).y, kSkin, 0.01f);
}

TEST_F(Mover, RaysHitTheMoverCapsule) {
  auto* hero = AddHero("Hero", {0, 0, 5});
  RaycastHit hit;
  // The ray runs at the capsule's mid-height and meets its side one radius before z 5. No frame
  // has been stepped, so a new mover can be hit at once.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, kForward, hit));
  EXPECT_EQ(hit.collider, hero);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

}  // namespace
}  // namespace by
