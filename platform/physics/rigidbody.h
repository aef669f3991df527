#pragma once
// A kinematic body: its object is moved by code, and its colliders and those of its children count as
// moving for trigger contacts. There is no simulated motion.
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace by {

class Rigidbody : public Component, public MovingBody {
 protected:
  void OnOwnerActivation(bool active) override;
  void OnComponentDestroyed() override;
};

}  // namespace by
