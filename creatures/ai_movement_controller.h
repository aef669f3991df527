#pragma once
// Walks a computer-driven character (farmers, zombies, sheep) to a point through the same movement
// component as the player's character: each frame it writes the direction to walk in, and the movement
// consumes it. The direct kind heads straight for the point; the navigation kind follows the corners of a
// path on the level's navigation mesh, finds it again every 0.12 s, and heads straight for the point
// (stopping a unit short) when the mesh gives no path at all.
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

class PlayerMovement;

class AIMovementController : public Behaviour {
 public:
  // Takes the character's movement and switches its joystick control off.
  virtual void Initialize();
  virtual void SetDestinationPoint(Vec3 point);
  // The closest walkable point within `radius` of `point`; the point itself where nothing is known of the
  // ground, none when there is no walkable point that close.
  virtual std::optional<Vec3> NearestWalkable(Vec3 point, float radius) const;

  Vec3 DestinationPoint() const { return destinationPoint_; }
  bool IsMoving() const { return isMoving_; }
  PlayerMovement* Movement() const { return movementController_.get(); }
  // Walks no more: the destination becomes where it stands.
  void Stop() { SetDestinationPoint(transform().position()); }

 protected:
  void Update() override;
  // The direction of this frame's walk (zero for none).
  virtual Vec3 Direction();

  Vec3 destinationPoint_{0};
  bool isMoving_ = false;
  Ref<PlayerMovement> movementController_;
};

class AINavmeshMovementController : public AIMovementController {
 public:
  static constexpr float kDelayToAutoRepath = 0.12f;
  static constexpr float kSqrCornerReached = 0.1f;
  static constexpr float kSqrStraightStop = 1;
  static constexpr float kMeshSearchRadius = 100;

  void Initialize() override;
  void SetDestinationPoint(Vec3 point) override;
  // The level's walkable mesh: none when nothing walkable lies that close.
  std::optional<Vec3> NearestWalkable(Vec3 point, float radius) const override;
  const std::vector<Vec3>& Path() const { return navMeshPath_; }

 protected:
  Vec3 Direction() override;

 private:
  void ComputePath();
  // Corners from `from` to `to`, the start first; none when there is no way.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

  std::vector<Vec3> navMeshPath_;
  float nextAutoRepathTime_ = 0;
  int currentPointIndex_ = 0;
};

// Horizontal unit vector from `from` to `to`; zero when they are closer than `minimum`.
Vec3 GroundDirection(Vec3 from, Vec3 to, float minimum = 0.00001f);
float SqrGroundDistance(Vec3 a, Vec3 b);

}  // namespace by
