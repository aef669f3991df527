#pragma once
// At start, gathers the boxes of every renderer among its children (each in its own world placement) into
// one model on its own object, deactivates those children and activates itself: one renderer for a
// static group instead of many.
#include "platform/core/behaviour.h"

namespace by {

class MeshCombiner : public Behaviour {
 public:
  template <class D> static void Describe(D&) {}
  void Start() override;
};

}  // namespace by
