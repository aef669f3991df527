#pragma once
// Base of the collision shapes an object carries. A collider takes part in contacts and queries while it
// is enabled and its object is active; its world shape follows the object's position, rotation and lossy
// scale. Colliders are components with their own enabled flag, not behaviours.
#include "platform/core/game_object.h"
#include "platform/physics/geometry.h"

namespace by {

// A collider's shape in its object's local space.
struct LocalShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 center{0};
  Vec3 size{1};          // box
  float radius = 0.5f;   // sphere, capsule
  float height = 2;      // capsule, end to end
  int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
  bool upright = false;  // the capsule stays along world Y whatever the rotation (character movers)
  bool operator==(const LocalShape&) const = default;
};

geom::Shape ToWorld(const LocalShape& s, const Transform& t);

// What makes the colliders of its object and of its children a moving body: character movers and rigid
// bodies. Trigger contacts need a moving body on at least one side; static against static never reports.
class MovingBody {
 public:
  virtual ~MovingBody() = default;
};

class Collider : public Component {
 public:
  bool isTrigger = false;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Alive, enabled and on an active object.
  bool isLive() const;
  // Character movers: they never block one another's moves.
  virtual bool isMover() const { return false; }
  virtual LocalShape localShape() const = 0;
  // The world shape and its box from the transform as it is now.
  geom::Shape worldShape() const { return ToWorld(localShape(), transform()); }
  geom::Aabb bounds() const { return geom::BoundsOf(worldShape()); }

 protected:
  template <class D>
  static void DescribeCommon(D& d) {
    d("isTrigger", &Collider::isTrigger);
    d("enabled", &Collider::enabled_);
  }
  void OnOwnerActivation(bool active) override;
  void OnComponentDestroyed() override;
  void OnTransformParentChanged() override;

 private:
  friend class PhysicsWorld;
  bool enabled_ = true;
  int proxy_ = -1;  // the physics world's record, once registered
};

}  // namespace by
