// The navigation movement of farmers, zombies and sheep: corners of a mesh path around what stands in the
// way, and the straight walk (stopping a unit short) where the level has no walkable mesh.
#include "creatures/ai_movement_controller.h"
#include "creatures_kit.h"

namespace by {
namespace {

using test::Vec;

std::string Walker(Vec3 at) {
  return R"({"name": "Walker", "position": )" + Vec(at) + R"(, "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
      {"type": "PlayerMovement", "speed": 4},
      {"type": "AINavmeshMovementController"}]})";
}

struct Movement : test::CreaturesTest {
  AINavmeshMovementController* walker = nullptr;
  void Begin(const std::string& objects) {
    Load({0, 0, -30}, objects);
    walker = w.Find("Walker")->GetComponent<AINavmeshMovementController>();
    walker->Initialize();
  }
  Vec3 At() { return walker->transform().position(); }
};

TEST_F(Movement, AWalkerGoesRoundAWallAlongTheMeshPathsCorners) {
  // A wall across the way from (0, 0, 0) to (0, 0, 10).
  Begin(Walker({0, 0, 0}) + R"(, {"name": "Wall", "position": [0, 0, 5], "components": [
      {"type": "BoxCollider", "center": [0, 1, 0], "size": [8, 2, 1]}]})");
  Vec3 goal{0, 0, 10};
  walker->SetDestinationPoint(goal);
  ASSERT_GE(walker->Path().size(), 3u) << "a straight line would cross the wall";
  ASSERT_TRUE(StepUntil([&] { return SqrGroundDistance(At(), goal) < 0.2f; }, 20));
  w.StepSeconds(1);
  EXPECT_LT(SqrGroundDistance(At(), goal), 0.2f);  // it stays at the goal, without input
}

TEST_F(Movement, WithoutAWalkableMeshAWalkerHeadsStraightAndStopsAUnitShort) {
  struct Case { float distance; float travelled; };
  for (Case c : {Case{0.8f, 0}, Case{3, 2}}) {
    // No floor: nothing is walkable, so there is no path at all.
    w.LoadSceneText(R"({"objects": [)" + Walker({0, 0, 0}) + "]}");
    w.Step();
    walker = w.Find("Walker")->GetComponent<AINavmeshMovementController>();
    walker->Initialize();
    walker->SetDestinationPoint({c.distance, 0, 0});
    w.StepSeconds(2);
    EXPECT_TRUE(walker->Path().empty());
    EXPECT_NEAR(At().x, c.travelled, 0.1f) << c.distance;
    EXPECT_NEAR(At().z, 0, 1e-3f) << c.distance;
  }
}

}  // namespace
}  // namespace by
