#pragma once
// Inline markup of UI texts: <color=#rrggbb>..</color> (also #rgb, #rrggbbaa and names such as "red"),
// <b>..</b> and <size=N>..</size>, nested. A tag that is not one of these, or is malformed, stays as text.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace by {

struct TextStyle {
  std::optional<Vec4> color;  // none: the text component's colour
  bool bold = false;
  std::optional<float> size;
  bool operator==(const TextStyle&) const = default;
};

struct StyledText {
  std::u32string chars;
  std::vector<TextStyle> styles;  // one per character
};

// Decodes UTF-8 (bad bytes become U+FFFD) and, with `markup`, applies the tags.
StyledText ParseRichText(const std::string& text, bool markup = true);
// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name.
std::optional<Vec4> ParseColor(const std::string& text);
std::u32string DecodeUtf8(const std::string& text);

}  // namespace by
