#pragma once
// Drives the character's animator from its speed, and swaps animators when the character mounts an
// animal: the rider's figure then sits on the mount's seat and the mount's animator takes over.
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"

namespace by {

class CharacterController;

class AnimatorController : public Behaviour {
 public:
  static constexpr const char* ANIM_KEY_MOVE = "Speed";

  Ref<Animator> animator;  // the active one
  bool workAsMounted = false;
  Ref<Animator> singleAnimator;
  Ref<Animator> mountedAnimator;
  Ref<GameObject> anchor;  // the seat on the mount

  template <class D> static void Describe(D& d) {
    d("animator", &AnimatorController::animator);
    d("workAsMounted", &AnimatorController::workAsMounted);
    d("singleAnimator", &AnimatorController::singleAnimator);
    d("mountedAnimator", &AnimatorController::mountedAnimator);
    d("anchor", &AnimatorController::anchor);
  }

  Animator* SelfAnimator() const { return animator.get(); }
  void SetMountedState(bool isMounted);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Seat(Transform* seat, bool resetRotation);
  void HandOut();

  Ref<CharacterController> characterController_;
};

}  // namespace by
