// The asset checker run on the shipped assets and on copies broken in one place each: it passes the
// first and, for every break, fails naming the asset at fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "harness/shipped_levels.h"
#include "harness/temp_data_folder.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  int code = -1;
  std::string out;
};

CheckRun Check(const std::string& assets) {
  CheckRun r;
  // Appended piece by piece: g++ 12 sees a false out-of-bounds copy in a chain of string additions.
  std::string cmd = BLOCKYARD_CHECK_TOOL;
  cmd += " --assets '";
  cmd += assets;
  cmd += "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string ReadText(const fs::path& file) {
  std::ifstream f(file);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replaces the first `from` in the file; the test fails when it is not there (the fixture went stale).
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = ReadText(file);
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " not in " << file;
  text.replace(at, from.size(), to);
  std::ofstream(file) << text;
}

TEST(AssetCheck, PassesOnTheShippedAssets) {
  CheckRun r = Check(BLOCKYARD_ASSETS_DIR);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(" ok: "), std::string::npos) << r.out;
  // Every level of every biome is among those found finishable: the game biomes' building levels and
  // races and the endgame's (the map's places are no such levels).
  const by::test::ShippedLevels& shipped = by::test::Shipped();
  const size_t levels = shipped.Count() - shipped.mapIndices.size();
  EXPECT_NE(r.out.find(", " + std::to_string(levels) + " levels finishable"), std::string::npos) << r.out;
}

struct Break {
  const char* what;
  std::function<void(const fs::path&)> apply;
  const char* file;  // the asset the report must name
  const char* says;  // and a word of what is wrong there
};

TEST(AssetCheck, FailsNamingTheAssetOnABrokenCopy) {
  const Break breaks[] = {
      {"a scene names a missing template",
       [](const fs::path& a) { Replace(a / "Scenes/Meadow_1.json", "Templates/Mining/RockSpawner", "Templates/Mining/Gone"); },
       "Scenes/Meadow_1.json", "Templates/Mining/Gone"},
      {"a pattern names a missing kind",
       [](const fs::path& a) { Replace(a / "Patterns/Meadow/Meadow_2_Barn.json", "Things/Cloth", "Things/Silk"); },
       "Patterns/Meadow/Meadow_2_Barn.json", "Things/Silk"},
      {"the only source of stone is gone",
       [](const fs::path& a) { Replace(a / "Scenes/Meadow_1.json", "Templates/Mining/RockSpawner", "Templates/Mining/TreeSpawner"); },
       "Levels/Meadow_1.json", "needs Stone"},
      {"a factory's only input is gone, so its output is too",
       [](const fs::path& a) { Replace(a / "Scenes/Meadow_3.json", "Templates/Mining/SandSpawner", "Templates/Mining/RockSpawner"); },
       "Levels/Meadow_3.json", "needs Glass"},
      {"a frost level without its only ice",
       [](const fs::path& a) { Replace(a / "Scenes/Frost_1.json", "Templates/Mining/IceSpawner", "Templates/Mining/RockSpawner"); },
       "Levels/Frost_1.json", "needs Ice"},
      {"a factory with two inputs loses one of them",
       [](const fs::path& a) {
         Replace(a / "Templates/Mining/OreSpawner.json", "\"Templates/Mining/CoalSeam\"", "\"Templates/Mining/IronVein\"");
       },
       "Levels/Frost_2.json", "needs Iron"},
      {"a building level without its building on the map",
       [](const fs::path& a) { Replace(a / "Scenes/WorldMap.json", "\"Levels/Frost_2\"", "\"Levels/Frost_1\""); },
       "Scenes/WorldMap.json", "level Frost_2 has no map building"},
      {"a map building whose level has no main pattern",
       [](const fs::path& a) { Replace(a / "Scenes/WorldMap.json", "\"Levels/Meadow_3\"", "\"Levels/WorldMap\""); },
       "Scenes/WorldMap.json", "no level with a main pattern"},
      {"the map without the background that takes its drags",
       [](const fs::path& a) { Replace(a / "Scenes/WorldMap.json", "\"BackEventTrigger\"", "\"Light\""); },
       "Scenes/WorldMap.json", "no BackEventTrigger"},
      {"a map building's pattern names a missing kind",
       [](const fs::path& a) { Replace(a / "Patterns/Frost/Frost_3_Beacon.json", "Things/Iron", "Things/Steel"); },
       "Patterns/Frost/Frost_3_Beacon.json", "Things/Steel"},
      {"two assets share a name",
       [](const fs::path& a) {
         fs::create_directories(a / "Patterns/Spare");
         fs::copy_file(a / "Patterns/Meadow/Meadow_1_Cabin.json", a / "Patterns/Spare/Meadow_1_Cabin.json");
       },
       "Patterns/Spare/Meadow_1_Cabin.json", "Meadow_1_Cabin"},
      {"two levels of a biome share a site's save key",
       [](const fs::path& a) {
         Replace(a / "Scenes/Meadow_2.json", "Templates/Production/Meadow/Meadow_2_Sawmill",
                 "Templates/Production/Meadow/Meadow_1_Sawmill");
       },
       "Scenes/Meadow_2.json", "Meadow_1_SawmillSite"},
      {"a level scene without a character",
       [](const fs::path& a) { Replace(a / "Scenes/Endless_1.json", "\"Templates/Player\"", "\"Templates/Level/TrashCan\""); },
       "Scenes/Endless_1.json", "no player"},
      {"a level scene without a joystick",
       [](const fs::path& a) { Replace(a / "Scenes/Endless_2.json", "\"Templates/UI/Joystick\"", "\"Templates/UI/FlyingCoin\""); },
       "Scenes/Endless_2.json", "no joystick"},
      {"a level scene whose main building is not one",
       [](const fs::path& a) { Replace(a / "Scenes/Meadow_2.json", "\"mainConstruction\": \"Barn\"", "\"mainConstruction\": \"Ground\""); },
       "Scenes/Meadow_2.json", "no main building"},
      {"a level that names no main pattern",
       [](const fs::path& a) { Replace(a / "Levels/Endless_2.json", "\"mainPattern\"", "\"comment\""); },
       "Levels/Endless_2.json", "no main building"},
      {"an object lists a component type twice",
       [](const fs::path& a) {
         Replace(a / "Templates/Mining/Tree.json", "{ \"type\": \"Durability\"",
                 "{ \"type\": \"BoxCollider\", \"size\": [1, 1, 1] }, { \"type\": \"Durability\"");
       },
       "Templates/Mining/Tree.json", "\"BoxCollider\" listed twice"},
      {"a level scene that is a bare plane with a box",
       [](const fs::path& a) {
         std::ofstream(a / "Scenes/Endless_1.json") << R"({"objects": [
             {"name": "Ground", "components": [{"type": "BoxRenderer", "size": [30, 1, 30]}]},
             {"name": "Site", "components": [{"type": "BoxRenderer", "size": [4, 1, 4]}]}]})";
       },
       "Scenes/Endless_1.json", "no main building"},
  };
  for (const auto& b : breaks) {
    SCOPED_TRACE(b.what);
    by::test::TempDataFolder dir;
    fs::path copy = fs::path(dir.path()) / "assets";
    fs::copy(BLOCKYARD_ASSETS_DIR, copy, fs::copy_options::recursive);
    b.apply(copy);
    CheckRun r = Check(copy.string());
    EXPECT_EQ(r.code, 1) << r.out;
    bool named = false;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(b.file, 0) == 0 && line.find(b.says) != std::string::npos) named = true;
    EXPECT_TRUE(named) << "no line starting " << b.file << " that says " << b.says << " in:\n" << r.out;
  }
}

// A small folder: a scene uses one component and a template that uses another, a kind of thing names a
// picture; one template and one picture nothing names. Warnings only, so the check still passes.
TEST(AssetCheck, WarnsOfCodeAndFilesNoShippedContentUses) {
  CheckRun r = Check((fs::path(BLOCKYARD_TEST_DIR) / "fixtures" / "ahead").string());
  EXPECT_EQ(r.code, 0) << r.out;
  const char* warned[] = {
      "warning: Templates/Spare.json: no shipped scene, configuration or asset reaches it\n",
      "warning: Pictures/Spare.png: no shipped scene, configuration or asset reaches it\n",
      // Its only use is in the template nothing reaches.
      "warning: component PanelHider (ui/panel_hider.cpp): no shipped scene or template uses it\n",
  };
  for (const char* line : warned) EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  const char* quiet[] = {
      "Templates/Used.json",      // a scene names it
      "Pictures/Logs.png",        // a kind names it
      "GameConfig.json",          // the game opens it by path
      "FinishCameraController",   // in the scene
      "LocalizeText",             // in the template the scene names
      "OnTriggerObserver",        // the game adds it itself
      "(platform/",               // the engine's components
  };
  for (const char* text : quiet) EXPECT_EQ(r.out.find(text), std::string::npos) << text << "\n" << r.out;
}

}  // namespace
