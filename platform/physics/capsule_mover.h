#pragma once
// Moves an upright capsule through the world's solid colliders in three passes: up by the step height,
// along the ground sliding on what it meets, and down again by the step height and the fall. Steep
// surfaces (beyond the slope limit) act as walls; the ground under the capsule makes it grounded.
#include <vector>

#include "platform/physics/physics_world.h"

namespace by {

enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

struct MoverSettings {
  float stepOffset = 0.3f;
  float slopeLimit = 45;  // degrees
  float skin = 0.01f;     // gap kept to every surface
};

struct MoverContact {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float travelled = 0;  // how far the capsule had moved when it touched
};

struct MoverResult {
  Vec3 displacement{0};
  int flags = kCollidedNone;
  bool grounded = false;
  std::vector<MoverContact> contacts;
};

class CapsuleMover {
 public:
  CapsuleMover(PhysicsWorld& world, const PhysicsWorld::Filter& filter, const MoverSettings& settings);
  MoverResult Move(const geom::Capsule& start, Vec3 motion, bool wasGrounded);

 private:
  enum class Pass { Up, Side, Down };
  void Depenetrate();
  void Passes(Vec3 motion, float step);
  float Lift(float distance);
  void Slide(Vec3 motion, Pass pass);
  bool ProbeGround();
  bool Walkable(Vec3 normal) const;
  bool StandsOn(const geom::CastHit& hit) const;
  void Record(const PhysicsWorld::Hit& hit);
  geom::Capsule Current() const;

  PhysicsWorld& world_;
  PhysicsWorld::Filter filter_;
  MoverSettings settings_;
  geom::Capsule start_;
  float stepBase_ = 0;  // while stepping: the feet's height before the step
  bool stepping_ = false;
  MoverResult state_;
};

}  // namespace by
