// Where the UI's faces come from: the shipped fallback comes after the game's face, whose metrics set the
// line height, and before the system's other faces.
#include "platform/ui/font_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace by {
namespace {

TEST(FontFiles, TheShippedFallbackFollowsTheGamesFace) {
  auto files = FontFiles();
  auto at = [&](const std::string& ending) {
    return std::find_if(files.begin(), files.end(), [&](const std::string& f) { return f.ends_with(ending); }) - files.begin();
  };
  ASSERT_FALSE(files.empty());
  EXPECT_TRUE(files[0].ends_with("/DejaVuSans-Bold.ttf")) << files[0];
  long fallback = at("/FallbackFonts/WenQuanYiMicroHei-Subset.ttf");
  ASSERT_LT(fallback, static_cast<long>(files.size()));
  EXPECT_LT(fallback, at("/wqy-microhei.ttc"));
}

}  // namespace
}  // namespace by
