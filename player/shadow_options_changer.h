#pragma once
// Gives a scene its own shadow distance for as long as it lives.
#include "platform/core/behaviour.h"

namespace by {

class ShadowOptionsChanger : public Behaviour {
 public:
  float shadowDistance = 40;

  template <class D> static void Describe(D& d) { d("shadowDistance", &ShadowOptionsChanger::shadowDistance); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float oldShadowDistance_ = 0;
};

}  // namespace by
