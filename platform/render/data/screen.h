#pragma once
// The drawing surface's size in pixels and the part of it free of notches and rounded corners.
// Screen coordinates: pixels, origin at the bottom left, y up.
#include "platform/core/math.h"

namespace by {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 size() const { return {width, height}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

class Screen {
 public:
  static int width();
  static int height();
  // The whole screen unless a back end reported a smaller safe area.
  static Rect safeArea();
  static float dpi();

  // The size is the input module's (back ends push it there); the safe area is the whole screen unless set.
  static void SetSize(int width, int height);
  static void SetSafeArea(const Rect& area);
  static void SetDpi(float dpi);
};

}  // namespace by
