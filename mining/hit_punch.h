#pragma once
// The short scale wobble a zone's look gives when a hit lands.
#include "platform/anim/tween.h"

namespace by {

inline void PunchOnHit(Transform& look, Vec3 strength) {
  constexpr float kSeconds = 1;
  constexpr int kVibrato = 4;
  constexpr float kElasticity = 1;
  Tween::PunchScale(look, strength, kSeconds, kVibrato, kElasticity);
}

}  // namespace by
