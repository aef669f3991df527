/*
 * Breaks styled text into lines and places a quad for each visible glyph. BreakLines works in
 * character indices and widths only; LayoutText then sums the line heights, finds the top from the
 * anchor and walks each line from left to right. Both take their steps from Advance, so measured
 * and drawn text agree. BestFitSize repeats the whole layout at smaller sizes.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/ui/font.h"

namespace by {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
// Ideographs and kana break anywhere.
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80 && c < 0xA000; }

struct Line {
  size_t begin = 0, end = 0;  // characters
  float width = 0;            // without trailing spaces
  float size = 0;             // largest font size on it
};

float SizeOf(const TextStyle& s, const TextSettings& t) { return s.size.value_or(t.fontSize); }

float Advance(FontLibrary& f, const StyledText& text, size_t i, const TextSettings& t) {
  float scale = SizeOf(text.styles[i], t) / FontLibrary::kBaseSize;
  float a = f.GlyphFor(text.chars[i]).advance;
  if (i + 1 < text.chars.size()) a += f.Kerning(text.chars[i], text.chars[i + 1]);
  return a * scale;
}

std::vector<Line> BreakLines(const StyledText& text, const TextSettings& t, float maxWidth) {
  FontLibrary& f = FontLibrary::Get();
  std::vector<Line> lines;
  Line line;
  float x = 0;
  size_t breakAt = 0;  // a break opportunity: the line may end before this character
  auto finish = [&](size_t end, size_t next) {
    line.end = end;
    line.width = 0;
    // Starting from the base size keeps an empty line at full height; smaller inline sizes do not
    // shrink a line.
    line.size = t.fontSize;
    float w = 0;
    for (size_t i = line.begin; i < end; ++i) {
      w += Advance(f, text, i, t);
      if (!IsSpace(text.chars[i])) line.width = w;
      line.size = std::max(line.size, SizeOf(text.styles[i], t));
    }
    lines.push_back(line);
    line = Line{next};
    breakAt = next;
    x = 0;
  };
  for (size_t i = 0; i < text.chars.size(); ++i) {
    char32_t c = text.chars[i];
    if (c == U'\n') {
      finish(i, i + 1);
      continue;
    }
    if (i > line.begin && (IsSpace(text.chars[i - 1]) || BreaksAnywhere(c) || BreaksAnywhere(text.chars[i - 1])))
      breakAt = i;
    float a = Advance(f, text, i, t);
    // A space may hang past the edge, and a line keeps at least one character however narrow the
    // rectangle. A negative width means no limit.
    if (t.wrap && maxWidth >= 0 && x + a > maxWidth + 1e-3f && !IsSpace(c) && i > line.begin) {
      // Without a break opportunity on this line, the word is cut right here.
      size_t end = breakAt > line.begin ? breakAt : i;
      finish(end, end);
      // The characters carried over were already walked. With advances of 10 and a width of 50,
      // "aaa bbb" overflows at the second b: the first line ends before the first b, and x
      // restarts at 10.
      for (size_t k = end; k < i; ++k) x += Advance(f, text, k, t);
    }
    x += a;
  }
  finish(text.chars.size(), text.chars.size());
  return lines;
}

}  // namespace

TextLayout LayoutText(const StyledText& text, const TextSettings& t, const Rect& rect) {
  FontLibrary& f = FontLibrary::Get();
  TextLayout out;
  if (!f.available()) return out;
  auto lines = BreakLines(text, t, rect.width);
  float lineHeight = f.lineHeight() / FontLibrary::kBaseSize;
  for (auto& l : lines) {
    out.height += l.size * lineHeight * t.lineSpacing;
    out.width = std::max(out.width, l.width);
    out.lineWidths.push_back(l.width);
  }
  Vec2 frac = AnchorFraction(t.alignment);
  // y runs upwards: in a rectangle from 0 to 100, text 40 high with a fraction of 0.5 starts at
  // 70.
  float top = rect.y + rect.height - (rect.height - out.height) * (1 - frac.y);
  for (auto& l : lines) {
    float scaleLine = l.size / FontLibrary::kBaseSize;
    float baseline = top - f.ascent() * scaleLine;
    float x = rect.x + (rect.width - l.width) * frac.x;
    for (size_t i = l.begin; i < l.end; ++i) {
      const TextStyle& style = text.styles[i];
      const Glyph& g = f.GlyphFor(text.chars[i]);
      float s = SizeOf(style, t) / FontLibrary::kBaseSize;
      if (g.size.x > 0) {
        LaidGlyph lg;
        lg.lo = Vec2(x + g.offset.x * s, baseline + (g.offset.y - g.size.y) * s);
        lg.hi = Vec2(x + (g.offset.x + g.size.x) * s, baseline + g.offset.y * s);
        lg.uvLo = Vec2(g.uvMin.x, g.uvMax.y);
        lg.uvHi = Vec2(g.uvMax.x, g.uvMin.y);
        lg.color = t.color;
        // An inline colour replaces the text's own, but the alphas multiply, so fading the text
        // fades it too.
        if (style.color) lg.color = Vec4(Vec3(*style.color), style.color->a * t.color.a);
        lg.bold = style.bold || t.bold;
        lg.scale = s;
        out.glyphs.push_back(lg);
      }
      x += Advance(f, text, i, t);
    }
    top -= l.size * lineHeight * t.lineSpacing;
  }
  return out;
}

float BestFitSize(const StyledText& text, TextSettings t, const Rect& rect, float minSize, float maxSize) {
  // Goes down one unit at a time; minSize is returned without a test, so text may still overflow
  // there.
  for (float size = std::max(maxSize, minSize); size > minSize; size -= 1) {
    t.fontSize = size;
    TextLayout l = LayoutText(text, t, rect);
    if (l.height <= rect.height + 1e-3f && l.width <= rect.width + 1e-3f) return size;
  }
  return minSize;
}

}  // namespace by
