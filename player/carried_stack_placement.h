#pragma once
// Keeps the carried stack (this object, a child of the character) on the side of the character away from
// the camera: the view looks down over the character's shoulder, so a stack between them would hide it.
// Facing away the character holds the stack before it, facing the camera it carries it on its back.
#include "platform/core/behaviour.h"

namespace by {

class CarriedStackPlacement : public Behaviour {
 public:
  float distance = 0.45f;  // horizontally from the character's centre

  template <class D> static void Describe(D& d) { d("distance", &CarriedStackPlacement::distance); }

  // Where the stack goes for a character at `character` filmed looking along `cameraForward`.
  static Vec3 Place(Vec3 character, float height, Vec3 cameraForward, float distance);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  float height_ = 0;  // above the character's feet, as the scene placed it
};

}  // namespace by
