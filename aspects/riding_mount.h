#pragma once
// The character's mounted look: the animal under it and the animator's "Riding" state.
#include "platform/anim/animator.h"

namespace by {

class RidingMount : public Behaviour {
 public:
  Ref<GameObject> mount;  // shown while riding
  Ref<Animator> animator;

  template <class D> static void Describe(D& d) {
    d("mount", &RidingMount::mount);
    d("animator", &RidingMount::animator);
  }

  void SetMounted(bool mounted);
  bool IsMounted() const { return mounted_; }

 private:
  bool mounted_ = false;
};

}  // namespace by
