/*
 * Turns the component's text and settings into glyph quads, and into preferred sizes for whoever
 * arranges it. Drawing and measuring share one parsed copy of the markup, renewed only when the
 * text or the rich flag changes. Best fit applies in Layout, and so in drawing, while preferred
 * sizes are measured at fontSize.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/ui/font.h"

namespace by {

const StyledText& Text::Styled() {
  if (parsedText_ != text || parsedRich_ != richText) {
    styled_ = ParseRichText(text, richText);
    parsedText_ = text;
    parsedRich_ = richText;
  }
  return styled_;
}

TextSettings Text::Settings() const {
  TextSettings s;
  s.fontSize = fontSize;
  s.alignment = alignment;
  s.wrap = wrap;
  s.lineSpacing = lineSpacing;
  s.color = color;
  s.bold = bold;
  return s;
}

TextLayout Text::Layout(const Rect& rect) {
  TextSettings s = Settings();
  if (bestFit) s.fontSize = BestFitSize(Styled(), s, rect, minFontSize, fontSize);
  return LayoutText(Styled(), s, rect);
}

void Text::Populate(UIMesh& mesh, const Rect& rect) {
  if (text.empty()) return;
  TextLayout l = Layout(rect);
  mesh.style.outlineColor = outlineColor;
  for (const LaidGlyph& g : l.glyphs) {
    // The outline as a share of the distance field, which is measured in base-size pixels.
    float outline = std::min(0.45f, outlineWidth / g.scale * FontLibrary::DistancePerPixel());
    mesh.style.params = Vec4(static_cast<float>(UIShade::Text), outline, 0, g.bold ? 1.0f : 0.0f);
    mesh.AddQuad(g.lo, g.hi, g.uvLo, g.uvHi, g.color);
  }
}

float Text::PreferredWidth() {
  TextSettings s = Settings();
  s.wrap = false;
  // With wrapping off only explicit line breaks split the text, so this is the widest of those
  // lines.
  return LayoutText(Styled(), s, Rect{0, 0, -1, 0}).width;
}

float Text::PreferredHeight(float width) {
  return LayoutText(Styled(), Settings(), Rect{0, 0, width, 0}).height;
}

BY_COMPONENT(Text);

}  // namespace by
