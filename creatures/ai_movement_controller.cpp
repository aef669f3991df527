/*
 * Turns a destination into a walking direction each frame and writes it to the character's
 * movement component. The base class aims straight at the point; the derived one overrides
 * Direction to follow the corners of a path it refreshes on a timer. Initialize has to come first,
 * because Update does nothing until the movement component is known.
 */
#include "creatures/ai_movement_controller.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/nav/nav_mesh.h"
#include "player/player_movement.h"

namespace by {

BY_COMPONENT(AIMovementController);
BY_COMPONENT(AINavmeshMovementController);

Vec3 GroundDirection(Vec3 from, Vec3 to, float minimum) {
  Vec3 d{to.x - from.x, 0, to.z - from.z};
  float length = glm::length(d);
  // The minimum keeps a zero length out of the division.
  return length < minimum ? Vec3(0) : d / length;
}

float SqrGroundDistance(Vec3 a, Vec3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

void AIMovementController::Initialize() {
  if (!movementController_) movementController_ = GetComponent<PlayerMovement>();
  if (movementController_) movementController_->SetApplyUserControls(false);
}

void AIMovementController::SetDestinationPoint(Vec3 point) {
  destinationPoint_ = point;
  isMoving_ = true;
}

std::optional<Vec3> AIMovementController::NearestWalkable(Vec3 point, float) const { return point; }

Vec3 AIMovementController::Direction() { return GroundDirection(transform().position(), destinationPoint_); }

void AIMovementController::Update() {
  if (!isMoving_ || !movementController_) return;
  // Zero is written too, so an arrived character does not keep its last direction.
  movementController_->InputDirection = Direction();
}

// ---- along a navigation path ----

void AINavmeshMovementController::Initialize() {
  AIMovementController::Initialize();
  navMeshPath_.clear();
}

void AINavmeshMovementController::SetDestinationPoint(Vec3 point) {
  AIMovementController::SetDestinationPoint(point);
  ComputePath();
}

// Partial paths count: they lead as near as the mesh allows.
std::vector<Vec3> AINavmeshMovementController::FindPath(Vec3 from, Vec3 to) const {
  NavMeshPath path;
  NavMesh::CalculatePath(from, to, path);
  return path.corners;
}

std::optional<Vec3> AINavmeshMovementController::NearestWalkable(Vec3 point, float radius) const {
  return NavMesh::SamplePosition(point, radius);
}

void AINavmeshMovementController::ComputePath() {
  Vec3 here = transform().position();
  navMeshPath_ = FindPath(here, destinationPoint_);
  // Three attempts, each less exact: from here to the goal, then from the nearest mesh point to
  // here, then also to the mesh point nearest the goal.
  if (navMeshPath_.empty())
    if (auto start = NearestWalkable(here, kMeshSearchRadius)) {
      navMeshPath_ = FindPath(*start, destinationPoint_);
      if (navMeshPath_.empty())
        if (auto end = NearestWalkable(destinationPoint_, kMeshSearchRadius)) navMeshPath_ = FindPath(*start, *end);
    }
  // Index 0 is the path's start, so walking begins with corner 1.
  currentPointIndex_ = 0;
}

Vec3 AINavmeshMovementController::Direction() {
  nextAutoRepathTime_ -= Time::deltaTime();
  if (nextAutoRepathTime_ < 0) {
    ComputePath();
    nextAutoRepathTime_ = kDelayToAutoRepath;
  }
  Vec3 here = transform().position();
  if (navMeshPath_.empty())
    return SqrGroundDistance(here, destinationPoint_) > kSqrStraightStop ? GroundDirection(here, destinationPoint_) : Vec3(0);
  // Corners closer than about 0.32 units (0.1 squared) are passed in the same frame. With corner 1
  // at 0.2 units and corner 2 at 5, the index moves to 1 and the direction leads to corner 2.
  // Running out of corners means arrival.
  for (size_t next = currentPointIndex_ + 1; next < navMeshPath_.size(); ++next) {
    if (SqrGroundDistance(here, navMeshPath_[next]) >= kSqrCornerReached) return GroundDirection(here, navMeshPath_[next]);
    currentPointIndex_ = static_cast<int>(next);
  }
  return Vec3(0);
}

}  // namespace by
