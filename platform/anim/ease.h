#pragma once
// Easing curves for tweens (Robert Penner's set, through tweeny) and the punch wave.
#include <functional>
#include <vector>

#include "platform/core/serialize.h"

namespace by {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// A custom curve from 0 ... 1 to the eased fraction (an editor curve, say).
using EaseCurve = std::function<float(float)>;

// The eased fraction of t in [0, 1]; back and elastic curves leave [0, 1] in between, every curve
// maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

// Offset factor of a punch at t in [0, 1]: out to +1, then `vibrato` swings that shrink to 0 at t = 1.
// Elasticity 0 never swings past the start, 1 swings as far back as forward.
float PunchWave(float t, int vibrato, float elasticity);

template <>
struct EnumNames<Ease> {
  static const std::vector<std::pair<Ease, const char*>>* Get();
};

}  // namespace by
