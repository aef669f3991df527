/*
 * Turns a progress fraction into an eased one, and computes the decaying wave of a punch. Evaluate
 * answers the two ends itself and hands what lies between to EvaluateCurve, which picks the
 * matching tweeny curve. The functions keep no state between calls. The name table at the end
 * pairs each Ease value with its text.
 */
#include "platform/anim/ease.h"

#include <algorithm>
#include <cmath>

#include <tweeny/easing.h>

namespace by {
namespace {

// Runs a curve from 0 to 1, so the value that comes back is itself the eased fraction.
template <class E>
float Run(const E& e, float t) {
  return e.template run<float>(t, 0.0f, 1.0f);
}

float EvaluateCurve(Ease ease, float t) {
  using E = tweeny::easing;
  // There is no default case: a value without a case of its own ends at the linear return below.
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return Run(E::exponentialIn, t);
    case Ease::OutExpo: return Run(E::exponentialOut, t);
    case Ease::InOutExpo: return Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InElastic: return Run(E::elasticIn, t);
    case Ease::OutElastic: return Run(E::elasticOut, t);
    case Ease::InOutElastic: return Run(E::elasticInOut, t);
    case Ease::InBack: return Run(E::backIn, t);
    case Ease::OutBack: return Run(E::backOut, t);
    case Ease::InOutBack: return Run(E::backInOut, t);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The end points are exact whatever rounding the curve's formula has: tweens must land on their targets.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return EvaluateCurve(ease, t);
}

float PunchWave(float t, int vibrato, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  // At least one swing, as 0 would leave the sine flat at zero.
  float swings = static_cast<float>(std::max(vibrato, 1));
  float wave = std::sin(2.0f * 3.14159265358979f * swings * t);
  // Only the backward half is scaled: with one swing and elasticity 0.5, t = 0.75 gives -1 * 0.5 *
  // 0.25 = -0.125, while t = 0.25 gives 0.75.
  if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  // The fading factor is exactly 0 at t = 1, which cancels the rounding left in the sine there.
  return wave * (1.0f - t);
}

// The table is a function-local static, so the returned pointer stays valid after the call. A new
// Ease value needs an entry here as well as a case in EvaluateCurve.
const std::vector<std::pair<Ease, const char*>>* EnumNames<Ease>::Get() {
  static const std::vector<std::pair<Ease, const char*>> names = {
      {Ease::Linear, "Linear"},        {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
      {Ease::InOutSine, "InOutSine"},  {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
      {Ease::InOutQuad, "InOutQuad"},  {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
      {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},      {Ease::OutQuart, "OutQuart"},
      {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},      {Ease::OutQuint, "OutQuint"},
      {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},        {Ease::OutExpo, "OutExpo"},
      {Ease::InOutExpo, "InOutExpo"},  {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
      {Ease::InOutCirc, "InOutCirc"},  {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
      {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},    {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},  {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
      {Ease::InOutBounce, "InOutBounce"},
  };
  return &names;
}

}  // namespace by
