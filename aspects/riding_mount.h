#pragma once
// The character's mounted look: the animal under it and the animator's "Riding" state.
#include "platform/anim/animator.h"

namespace by {

class RidingMount : public Behaviour {
 public:
  Ref<GameObject> mount;  // shown while riding
  Ref<Animator> animator;
  Ref<GameObject> rider;  // the figure, raised onto the mount's back while riding
  float riderLift = 0.45f;

  template <class D> static void Describe(D& d) {
    d("mount", &RidingMount::mount);
    d("animator", &RidingMount::animator);
    d("rider", &RidingMount::rider);
    d("riderLift", &RidingMount::riderLift);
  }

  void SetMounted(bool mounted);
  bool IsMounted() const { return mounted_; }

 private:
  bool mounted_ = false;
};

}  // namespace by
