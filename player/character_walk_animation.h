#pragma once
// Feeds a character's animator from its capsule mover, so the renderer can swing the limbs of a box
// figure: "Speed" (length of the mover's velocity), "Grounded" (on the ground after its last move) and
// "WalkCycle" (0 ... 1, the phase of the stride, advanced by the distance walked on the ground plane).
#include "platform/core/behaviour.h"

namespace by {

class Animator;
class CharacterController;

class CharacterWalkAnimation : public Behaviour {
 public:
  static constexpr const char* kSpeed = "Speed";
  static constexpr const char* kGrounded = "Grounded";
  static constexpr const char* kWalkCycle = "WalkCycle";

  Ref<Animator> animator;    // the first one below the character when unset
  float strideLength = 1.4f; // ground covered by one full cycle (two steps)

  template <class D> static void Describe(D& d) {
    d("animator", &CharacterWalkAnimation::animator);
    d("strideLength", &CharacterWalkAnimation::strideLength);
  }

  float walkCycle() const { return cycle_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<CharacterController> mover_;
  float cycle_ = 0;
};

}  // namespace by
