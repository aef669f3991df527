// blockyard-check: loads every asset, template and scene, and checks that references resolve, that save
// keys and asset names are unique where they must be, and that every level can be finished in principle.
// It also warns of code ahead of content: game components no shipped content uses, files nothing reaches.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "asset_files.h"
#include "content_use.h"
#include "core/game_config.h"
#include "core/levels_with_bioms_config.h"
#include "level_playable.h"
#include "level_supply.h"
#include "map_scene.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "problems.h"
#include "save_keys.h"

namespace {

// Printed for a bad argument, after which main returns status 2.
constexpr const char* kUsage = "usage: blockyard-check [--assets DIR]\n";

// A build that defines BLOCKYARD_ASSETS_DIR carries its own folder; otherwise the default "assets"
// is relative to the working directory. --assets overrides either.
std::string ShippedAssets() {
#ifdef BLOCKYARD_ASSETS_DIR
  return BLOCKYARD_ASSETS_DIR;
#else
  return "assets";
#endif
}

// Empty when the build does not define BLOCKYARD_SOURCE_DIR. The result is used just for the
// warnings about code ahead of content.
std::string SourceRoot() {
#ifdef BLOCKYARD_SOURCE_DIR
  return BLOCKYARD_SOURCE_DIR;
#else
  return "";
#endif
}

// Shared by every CheckBiome call of a run, so the total spans the game biomes and the endgame
// biome.
struct Counts {
  int levels = 0;
};

// Checks the levels of one biome; returns the scenes they use.
void CheckBiome(const by::BiomInfo& biome, const by::LevelsWithBiomsConfig& config, const by::check::AssetFiles& files,
                by::check::Problems& problems, std::set<std::string>& scenesUsed, Counts& counts) {
  by::check::BiomeSaveKeys keys;
  for (auto& info : biome.Levels) {
    if (!info) continue;
    // The file is looked up by the asset's address, not its name. A level absent from the map is
    // reported under a path made from its name: "Meadow_1" gives "Levels/Meadow_1.json".
    auto path = files.pathOf.find(info.get());
    std::string levelFile = (path != files.pathOf.end() ? path->second : "Levels/" + info->name) + ".json";
    std::string scene = "Scenes/" + info->SceneName;
    // A missing scene ends this level's checks here, before it can enter scenesUsed or be built.
    if (!by::Resources::Exists(scene + ".json")) {
      problems.Add(levelFile, "scene \"" + info->SceneName + "\" does not exist");
      continue;
    }
    // Stored without ".json", the form main uses when it looks up the entries of files.scenes.
    scenesUsed.insert(scene);
    by::check::LevelScene level{levelFile, scene + ".json", by::check::BuildSceneOff(scene, problems),
                                info->mainPattern, info->GameType == by::GameType::BridgeGame};
    // A map scene has rules of its own. It adds no save keys and is not counted as a finishable
    // level.
    if (info->GameType == by::GameType::MapMeta) {
      by::check::CheckMapScene(level, config.gameBioms, problems);
      continue;
    }
    keys.AddLevel(level, problems);
    by::check::CheckLevelPlayable(level, problems);
    by::check::CheckLevelSupply(level, files, problems);
    // Counted even if the checks above found problems; the total is printed just when there are
    // none at all.
    ++counts.levels;
  }
  // Keys shared between levels show only once the whole biome has been gathered, so this follows
  // the loop.
  keys.Report(biome.Name, problems);
}

}  // namespace

// Exit status: 0 when no problem was found, 1 when at least one was, 2 for a bad argument or a
// root that is not a folder.
int main(int argc, char** argv) {
  std::string root = ShippedAssets();
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // "--assets" as the last argument has no value, so it falls through to the usage text.
    if (a == "--assets" && i + 1 < argc) {
      root = argv[++i];
    } else {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
  }
  if (!std::filesystem::is_directory(root)) {
    std::fprintf(stderr, "%s: not a folder\n", root.c_str());
    return 2;
  }
  by::Log::SetEcho(false);
  by::Log::SetSink(nullptr);
  by::Resources::SetRoot(root);

  by::check::Problems problems;
  auto files = by::check::ListAssetFiles(problems);
  by::check::LoadAssets(files, problems);
  by::check::BuildTemplates(files, problems);

  Counts counts;
  std::set<std::string> scenesUsed;
  auto config = by::Resources::Load<by::GameConfig>("GameConfig");
  if (!config || !config->LevelsConfig) {
    problems.Add("GameConfig.json", "no game configuration with a level list");
  } else {
    const by::LevelsWithBiomsConfig& levels = *config->LevelsConfig;
    for (auto& biome : levels.gameBioms) CheckBiome(biome, levels, files, problems, scenesUsed, counts);
    // The endgame biome gets its own key collection, so its save keys are not compared with those
    // of the game biomes.
    CheckBiome(levels.endgameBiom, levels, files, problems, scenesUsed, counts);
    // Once a biome holds a map, building levels show the map button, which opens mapMetaInfo.
    bool mapInBiomes = false;
    for (auto& biome : levels.gameBioms) mapInBiomes = mapInBiomes || biome.CountOfGameType(by::GameType::MapMeta) > 0;
    if (mapInBiomes && (!levels.mapMetaInfo || levels.mapMetaInfo->GameType != by::GameType::MapMeta))
      problems.Add("GameConfig.json", "mapMetaInfo names no world-map level: the map button leads nowhere");
  }
  // Scenes that levels use were built in CheckBiome. The rest are built here just for the problems
  // that building them reports.
  for (auto& scene : files.scenes)
    if (!scenesUsed.count(scene)) by::check::BuildSceneOff(scene, problems);
  by::World::Reset();

  // Warnings are printed but leave the exit status alone.
  for (auto& line : by::check::CodeAheadOfContent(root, SourceRoot()))
    std::printf("warning: %s\n", line.c_str());
  for (auto& line : problems.All()) std::printf("%s\n", line.c_str());
  if (!problems.Empty()) {
    std::printf("blockyard-check: %zu problem(s) in %s\n", problems.All().size(), root.c_str());
    return 1;
  }
  std::printf("blockyard-check: %s ok: %zu assets, %zu templates, %zu scenes, %d levels finishable\n", root.c_str(),
              files.assets.size(), files.templates.size(), files.scenes.size(), counts.levels);
  return 0;
}
