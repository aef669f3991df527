#pragma once
// A curve through keys (time, value), smooth between them: the editor's animation curves (the height
// of a thing's flight). Before the first key and after the last the end values hold.
#include <vector>

#include "platform/core/serialize.h"

namespace by {

struct CurveKey {
  float time = 0;
  float value = 0;
  template <class D> static void Describe(D& d) {
    d("time", &CurveKey::time);
    d("value", &CurveKey::value);
  }
};

class KeyframeCurve {
 public:
  KeyframeCurve() = default;
  // Keys in any order; they are kept sorted by time.
  KeyframeCurve(std::vector<CurveKey> keys);
  float Evaluate(float t) const;
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  float Slope(size_t i) const;
  std::vector<CurveKey> keys_;
};

// Written as the array of its keys.
template <>
struct Codec<KeyframeCurve> {
  static void Read(const json& j, KeyframeCurve& v, ReadContext& ctx) {
    std::vector<CurveKey> keys;
    Codec<std::vector<CurveKey>>::Read(j, keys, ctx);
    v = KeyframeCurve(std::move(keys));
  }
  static json Write(const KeyframeCurve& v) { return Codec<std::vector<CurveKey>>::Write(v.keys()); }
};

}  // namespace by
