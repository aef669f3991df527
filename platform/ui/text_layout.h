#pragma once
// Lays styled text out in a rectangle: words wrap at spaces (and between CJK characters), lines align
// to the anchor, sizes can shrink to fit.
#include <vector>

#include "platform/render/data/screen.h"
#include "platform/ui/layout.h"
#include "platform/ui/rich_text.h"

namespace by {

struct TextSettings {
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  Vec4 color{1};
  bool bold = false;
};

struct LaidGlyph {
  Vec2 lo{0}, hi{0};  // in the rectangle's space
  Vec2 uvLo{0}, uvHi{0};
  Vec4 color{1};
  bool bold = false;
  float scale = 1;  // display size over the glyphs' base size
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  std::vector<float> lineWidths;
  float width = 0;   // widest line
  float height = 0;  // all lines
};

TextLayout LayoutText(const StyledText& text, const TextSettings& settings, const Rect& rect);
// The largest size from maxSize down to minSize whose layout fits the rectangle.
float BestFitSize(const StyledText& text, TextSettings settings, const Rect& rect, float minSize, float maxSize);

}  // namespace by
