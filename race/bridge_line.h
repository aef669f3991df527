#pragma once
// The line of a bridge from its start S to its end E with N steps: step i lies at S + (E - S) / M * i,
// M = max(N - 1, 1); a point's line index is its projection on the line in steps (negative behind S).
#include "platform/core/math.h"

namespace by {

struct BridgeLine {
  Vec3 start{0};
  Vec3 end{0};
  int targetCount = 10;

  int Segments() const { return targetCount - 1 > 1 ? targetCount - 1 : 1; }
  // 0 for a bridge whose ends coincide.
  float IndexOf(Vec3 point) const;
  int RoundedIndexOf(Vec3 point) const { return RoundToInt(IndexOf(point)); }
  Vec3 StepPosition(int i) const { return start + (end - start) / static_cast<float>(Segments()) * static_cast<float>(i); }
};

}  // namespace by
