/*
 * Builds the ordered list of font candidates, from shipped folders and fixed Linux paths, and
 * keeps those that are regular files. The order decides which face draws a character, since
 * FontLibrary takes the first that has it.
 */
#include "platform/ui/font_files.h"

#include <filesystem>

#include "platform/core/resources.h"

namespace by {

std::vector<std::string> FontFiles() {
  namespace fs = std::filesystem;
  std::vector<std::string> candidates;
  auto shipped = [&](const std::string& folder) {
    for (const auto& f : Resources::ListFiles(folder, ".ttf")) candidates.push_back(Resources::Root() + "/" + f);
  };
  shipped("Fonts");
  candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  shipped("FallbackFonts");
  const char* system[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
  };
  candidates.insert(candidates.end(), std::begin(system), std::end(system));
  std::vector<std::string> found;
  std::error_code ec;
  // The error_code overload makes a missing or unreadable path count as absent instead of
  // throwing.
  for (auto& c : candidates)
    if (fs::is_regular_file(c, ec)) found.push_back(c);
  return found;
}

}  // namespace by
