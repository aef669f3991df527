#pragma once
// The capsule character mover. Move() slides it along solid colliders, climbs steps up to `stepOffset`
// and slopes up to `slopeLimit`; gravity is the caller's. It also counts as an upright capsule collider of
// its object for triggers. Setting the transform's position teleports it.
#include <cstdint>

#include "platform/core/event.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/collider.h"

namespace by {

class CharacterController;

// A solid collider the mover touched during a move.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 moveDirection{0};
  float moveLength = 0;  // how far the mover had travelled in that move when it touched
  GameObject& gameObject() const { return collider->gameObject(); }
};

class CharacterController : public Collider, public MovingBody {
 public:
  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;
  float stepOffset = 0.3f;
  float slopeLimit = 45;  // degrees
  float skinWidth = 0.01f;

  template <class D> static void Describe(D& d) {
    DescribeCommon(d);
    d("center", &CharacterController::center);
    d("radius", &CharacterController::radius);
    d("height", &CharacterController::height);
    d("stepOffset", &CharacterController::stepOffset);
    d("slopeLimit", &CharacterController::slopeLimit);
    d("skinWidth", &CharacterController::skinWidth);
  }

  // Nothing happens while the mover is disabled or its object inactive.
  CollisionFlags Move(Vec3 motion);
  // It touched walkable ground in its last move.
  bool isGrounded() const { return grounded_; }
  // This frame's moves over the frame's time; zero in a frame without a move.
  Vec3 velocity() const;
  CollisionFlags collisionFlags() const { return flags_; }
  // Raised after each move once for every solid collider it touched, in the order they were met.
  Event<const ControllerColliderHit&> onColliderHit;

  bool isMover() const override { return true; }
  LocalShape localShape() const override;

 protected:
  void OnOwnerActivation(bool active) override;
  void OnComponentDestroyed() override;

 private:
  void Report(const MoverResult& r, Vec3 motion);

  bool grounded_ = false;
  CollisionFlags flags_ = kCollidedNone;
  Vec3 frameMotion_{0};
  int64_t frame_ = -1;
};

}  // namespace by
