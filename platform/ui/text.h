#pragma once
// A UI text: wraps in its rectangle, aligns to an anchor, reads inline colour markup, can shrink to fit
// and draws an outline around its letters.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

namespace by {

class Text : public Graphic, public ILayoutSource {
 public:
  std::string text;
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;
  bool bold = false;
  bool bestFit = false;  // shrink (down to minFontSize) until the text fits; fontSize is the largest
  float minFontSize = 10;
  Vec4 outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // pixels at the text's size

  Text() { raycastTarget = false; }
  template <class D> static void Describe(D& d) {
    d("text", &Text::text);
    d("color", &Text::color);
    d("fontSize", &Text::fontSize);
    d("alignment", &Text::alignment);
    d("richText", &Text::richText);
    d("wrap", &Text::wrap);
    d("lineSpacing", &Text::lineSpacing);
    d("bold", &Text::bold);
    d("bestFit", &Text::bestFit);
    d("minFontSize", &Text::minFontSize);
    d("outlineColor", &Text::outlineColor);
    d("outlineWidth", &Text::outlineWidth);
    d("raycastTarget", &Text::raycastTarget);
  }

  void SetText(const std::string& t) { text = t; }
  // The text laid out in the rectangle as it is drawn.
  TextLayout Layout(const Rect& rect);
  void Populate(UIMesh& mesh, const Rect& rect) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  const StyledText& Styled();
  TextSettings Settings() const;

  std::string parsedText_;
  bool parsedRich_ = false;  // differs from richText at first, so the first call parses
  StyledText styled_;
};

}  // namespace by
