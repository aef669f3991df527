#pragma once
// Where the UI's fonts come from; glyphs are looked up in this order.
#include <string>
#include <vector>

namespace by {

// The game's own face first ("Fonts/*.ttf" under the assets, then DejaVu Sans Bold), then faces that
// cover Chinese, Japanese and Korean (WenQuanYi, Noto CJK, Droid Sans Fallback). Only files that exist.
std::vector<std::string> FontFiles();

}  // namespace by
