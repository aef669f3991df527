#pragma once
// Where the UI's fonts come from; glyphs are looked up in this order.
#include <string>
#include <vector>

namespace by {

// The game's own face first ("Fonts/*.ttf" under the assets, then DejaVu Sans Bold), then the shipped
// fallbacks ("FallbackFonts/*.ttf": the glyphs of the shipped texts the first face lacks, which the
// browser has nowhere else), then faces that cover Chinese, Japanese and Korean (WenQuanYi, Noto CJK,
// Droid Sans Fallback). Only files that exist.
std::vector<std::string> FontFiles();

}  // namespace by
