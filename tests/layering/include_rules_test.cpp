// The layering rules hold on our tree, and a small tree with one planted break of each kind shows that
// every break is named with its file and line, while the allowed includes pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "include_rules.h"

namespace {

namespace fs = std::filesystem;
using by::layering::CheckIncludes;

std::vector<std::string> Lines(const std::vector<by::layering::Violation>& violations) {
  std::vector<std::string> out;
  for (const auto& v : violations) out.push_back(v.ToString());
  return out;
}

TEST(IncludeRules, OurTreeKeepsItsLayers) {
  // Two parents up from the test folder is the root of the tree. The check for core/game.h guards
  // against a wrong root, where a scan could find no violations and pass for the wrong reason.
  const fs::path root = fs::path(BLOCKYARD_TEST_DIR).parent_path().parent_path();
  ASSERT_TRUE(fs::exists(root / "core" / "game.h")) << root;
  const std::vector<std::string> found = Lines(CheckIncludes(root));
  std::string all;
  for (const auto& line : found) all += line + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

TEST(IncludeRules, EveryPlantedBreakIsNamedWithItsFileAndLine) {
  // Follows the order CheckIncludes produces: folder, then path, then line. Moving a line in a
  // fixture header means changing its number here.
  const std::vector<std::string> expected{
      "core/service.h:5: #include \"ui/panel.h\": core/ includes the game folder ui/",
      "core/service.h:6: #include \"quests/quest.h\": core/ includes the game folder quests/",
      "platform/core/engine.h:4: #include \"core/game.h\": platform/ includes the game folder core/",
      "platform/core/engine.h:5: #include \"../../ui/panel.h\": platform/ includes the game folder ui/",
      "platform/render/gl/renderer.h:5: #include \"platform/ui/ui_module.h\": the GL renderer includes a scene module",
      "platform/render/gl/renderer.h:6: #include \"platform/anim/particles.h\": the GL renderer includes a scene module",
      "quests/quest.h:3: #include <GLFW/glfw3.h>: a game folder includes a device header",
      "quests/quest.h:5: #include <emscripten.h>: a game folder includes a device header",
      "quests/quest.h:6: #include <AL/al.h>: a game folder includes a device header",
  };
  // The whole list is compared, so a missed break and a false alarm on an allowed include both
  // fail. The fixture folder acts as a root of its own, with its own core, platform, quests and
  // ui.
  EXPECT_EQ(Lines(CheckIncludes(fs::path(BLOCKYARD_TEST_DIR) / "fixture")), expected);
}

}  // namespace
