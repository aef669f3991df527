#include "things/keyframe_curve.h"

#include <algorithm>

namespace by {

KeyframeCurve::KeyframeCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

// Catmull-Rom style: the slope at a key follows its neighbours; ends are flat, so a hump starts and
// lands level.
float KeyframeCurve::Slope(size_t i) const {
  if (i == 0 || i + 1 >= keys_.size()) return 0;
  float dt = keys_[i + 1].time - keys_[i - 1].time;
  return dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
}

float KeyframeCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  size_t i = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; }) -
             keys_.begin() - 1;
  const CurveKey& a = keys_[i];
  const CurveKey& b = keys_[i + 1];
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (t - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite between the two keys.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * Slope(i) + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * Slope(i + 1);
}

}  // namespace by
