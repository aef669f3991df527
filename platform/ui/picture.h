#pragma once
// RGBA pictures drawn in code: the UI's built-in shapes and icons of blocks.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace by {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  void Set(int x, int y, Vec4 color);
  Vec4 Get(int x, int y) const;
};

// White shapes, anti-aliased, to be tinted by the image colour.
Picture RoundedRectPicture(int size, float radius);
Picture CirclePicture(int size);
Picture RingPicture(int size, float thickness);
Picture ArrowPicture(int size);  // pointing up
Picture FingerPicture(int size);  // a hand pointing up
Picture CheckPicture(int size);  // a tick: done
Picture SoftShadowPicture(int size, float radius);
// A gold coin with a rim and a shine.
Picture CoinPicture(int size);
// A block seen from above at an angle: light top, two shaded sides, thin dark edges.
Picture BlockIconPicture(Vec4 color, int size);
// White, opaque at the bottom and clear at the top: skies and glows.
Picture VerticalGradientPicture(int size);

}  // namespace by
