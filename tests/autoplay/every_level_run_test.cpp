// Every game biome (the meadow, then the frost, each with the world map after it) and then the endgame's
// first level played by the bot, headless, from an empty data folder, as `make play` runs it on a machine
// without a display: every level finishes in time, each of its buildings completes on the way, each map
// visit reveals the newest buildings and is passed with its build button, and the trace and the saves
// show each finish.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/player_data.h"
#include "harness/sanitized.h"
#include "harness/shipped_levels.h"
#include "platform/storage/player_prefs.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kLevelLimit = 20 * 60;  // game seconds a level may take

// Under the sanitizer the first level stands for the rest; 0: all.
constexpr size_t kLevelsPlayed = kSanitized ? 1 : 0;

json ReadJson(const fs::path& path) {
  std::ifstream f(path);
  return json::parse(f);
}

std::string SceneOf(const json& level) {
  return ReadJson(fs::path(BLOCKYARD_ASSETS_DIR) / (level.get<std::string>() + ".json"))["SceneName"];
}

// The scene names of the levels the run plays, in play order, from the shipped configuration: every game
// biome's.
std::vector<std::string> ScenesPlayed() {
  std::vector<std::string> scenes;
  json levels = ReadJson(fs::path(BLOCKYARD_ASSETS_DIR) / "GameConfig.json")["LevelsConfig"];
  for (const json& biome : levels["gameBioms"])
    for (const auto& level : biome["Levels"]) scenes.push_back(SceneOf(level));
  if (kLevelsPlayed > 0 && scenes.size() > kLevelsPlayed) scenes.resize(kLevelsPlayed);
  return scenes;
}

// The game type a scene's level names ("MapMeta" for the world map, "BridgeGame" for a race), empty for a
// building level.
std::string GameTypeOf(const std::string& scene) {
  fs::path assets = BLOCKYARD_ASSETS_DIR;
  json levels = ReadJson(assets / "GameConfig.json")["LevelsConfig"];
  std::vector<const json*> biomes = {&levels["endgameBiom"]};
  for (const json& biome : levels["gameBioms"]) biomes.push_back(&biome);
  for (const json* biome : biomes)
    for (const auto& level : (*biome)["Levels"]) {
      json info = ReadJson(assets / (level.get<std::string>() + ".json"));
      if (info["SceneName"] == scene) return info.value("GameType", "");
    }
  return "";
}

// The scenes of world-map levels among them: no building, no quests, passed with the build button.
bool IsMapScene(const std::string& scene) { return GameTypeOf(scene) == "MapMeta"; }

// A bridge race has no sites, factories or quests: the building checks pass it by.
bool IsRace(const std::string& scene) { return GameTypeOf(scene) == "BridgeGame"; }

// The endgame biome's first scene: the one after the last game level.
std::string FirstEndgameScene() {
  json levels = ReadJson(fs::path(BLOCKYARD_ASSETS_DIR) / "GameConfig.json")["LevelsConfig"];
  return SceneOf(levels["endgameBiom"]["Levels"][0]);
}

class EveryLevelRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("blockyard-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string levels = " --autoplay-levels " + std::to_string(ScenesPlayed().size());
    std::string cmd = std::string("'") + BLOCKYARD_APP + "' --headless --autoplay" + levels + " --trace '" + (dir_ / "t.jsonl").string() +
                      "' --data-dir '" + (dir_ / "data").string() + "' > '" + (dir_ / "out.txt").string() + "' 2>&1";
    code_ = std::system(cmd.c_str());
    std::ifstream f(dir_ / "t.jsonl");
    for (std::string line; std::getline(f, line);) trace_.push_back(json::parse(line));
    std::ifstream o(dir_ / "out.txt");
    output_.assign(std::istreambuf_iterator<char>(o), {});
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static std::vector<json> Events(const std::string& name, const std::string& scene = "") {
    std::vector<json> out;
    for (const json& e : trace_)
      if (e["event"] == name && (scene.empty() || e.value("scene", "") == scene)) out.push_back(e);
    return out;
  }

  // The scene's first change to Finished (after the last level the next one may have begun), or null.
  static json FinishState(const std::string& scene) {
    for (const json& e : Events("game_state", scene))
      if (e["state"] == "Finished") return e;
    return nullptr;
  }

  void EveryLevelFinishesInTimeAndTheRunEndsWithTheBot();
  void TheScenesComeInBiomeOrderAndTheEndgameFollows();
  void EachBuildingCompletesBeforeItsLevelFinishes();
  void TheFirstLevelBuildsTheSawmillAndMakesPlanks();
  void TheSavesShowEachFinish();
  void TheBotBuysUpgradesWithItsCoins();
  void EveryQuestCompletesInOrderBeforeTheFinish();
  void TheMapRevealsTheNewestBuildingAndIsPassed();

  static inline fs::path dir_;
  static inline int code_ = -1;
  static inline std::vector<json> trace_;
  static inline std::string output_;
};

void EveryLevelRun::EveryLevelFinishesInTimeAndTheRunEndsWithTheBot() {
  ASSERT_EQ(code_, 0) << output_.substr(output_.size() - std::min<size_t>(output_.size(), 2000));
  std::vector<std::string> scenes = ScenesPlayed();
  ASSERT_FALSE(scenes.empty());
  auto finishes = Events("autoplay_finish");
  ASSERT_EQ(finishes.size(), scenes.size()) << output_.substr(output_.size() - std::min<size_t>(output_.size(), 2000));
  for (size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(scenes[i]);
    EXPECT_EQ(finishes[i]["scene"], scenes[i]);
    EXPECT_EQ(finishes[i]["level"], static_cast<int>(i) + 1);
    EXPECT_LT(finishes[i]["gameSeconds"].get<double>(), kLevelLimit);
    if (!IsMapScene(scenes[i])) {
      EXPECT_FALSE(FinishState(scenes[i]).is_null());
    }
    EXPECT_NE(output_.find("== level " + std::to_string(i + 1) + " " + scenes[i] + " finished"), std::string::npos);
  }
  // It stops once the last asked level is done, not at the time cap.
  ASSERT_FALSE(trace_.empty());
  EXPECT_EQ(trace_.back()["event"], "quit");
  EXPECT_LT(trace_.back()["t"].get<double>(), finishes.back()["t"].get<double>() + 60);
  EXPECT_NE(output_.find("autoplay: " + std::to_string(scenes.size()) + " level(s) finished"), std::string::npos);
  EXPECT_TRUE(Events("error").empty()) << Events("error").front().dump();
  // The default network's advertisements came on the way and closed again.
  auto ads = Events("ad_shown");
  EXPECT_TRUE(std::any_of(ads.begin(), ads.end(), [](const json& e) { return e["result"] == "watched"; }));
}

// Which scene after which, as the shipped game plays them: the meadow's four with its bridge race and its
// world map, the frost's three with its race and the map again, then the endgame. Named here, not read
// from the configuration, so a level left out of it or moved shows.
void EveryLevelRun::TheScenesComeInBiomeOrderAndTheEndgameFollows() {
  std::vector<std::string> expected = {"Init",     "Meadow_1", "Meadow_2",   "Meadow_Race", "Meadow_3",
                                       "Meadow_4", "WorldMap", "Frost_1",    "Frost_Race",  "Frost_2",
                                       "Frost_3",  "WorldMap", "Endless_1"};
  if (kLevelsPlayed > 0) expected.resize(kLevelsPlayed + 2);  // Init, the levels played, the next one
  EXPECT_EQ(FirstEndgameScene(), "Endless_1");
  std::vector<std::string> loaded;
  for (const json& e : Events("scene_loaded")) loaded.push_back(e["scene"]);
  EXPECT_EQ(loaded, expected);
  // Each level's finish comes before the next scene's load.
  auto finishes = Events("autoplay_finish");
  auto loads = Events("scene_loaded");
  ASSERT_EQ(loads.size(), finishes.size() + 2);
  for (size_t i = 0; i < finishes.size(); ++i) {
    EXPECT_GT(finishes[i]["frame"].get<long long>(), loads[i + 1]["frame"].get<long long>()) << loaded[i + 1];
    EXPECT_LE(finishes[i]["frame"].get<long long>(), loads[i + 2]["frame"].get<long long>()) << loaded[i + 1];
  }
}

void EveryLevelRun::EachBuildingCompletesBeforeItsLevelFinishes() {
  for (const std::string& scene : ScenesPlayed()) {
    if (IsMapScene(scene) || IsRace(scene)) continue;
    SCOPED_TRACE(scene);
    json finished = FinishState(scene);
    ASSERT_FALSE(finished.is_null());
    long long finishFrame = finished["frame"];
    int sites = 0;
    bool mainFilled = false;
    for (const json& p : Events("pattern_filled", scene)) {
      EXPECT_LE(p["frame"].get<long long>(), finishFrame);
      p["main"].get<bool>() ? mainFilled = true : ++sites;
    }
    EXPECT_TRUE(mainFilled);
    // Every filled site became its building, in this run and not from a save.
    auto built = Events("construction_built", scene);
    EXPECT_GE(sites, 1);
    EXPECT_EQ(static_cast<int>(built.size()), sites);
    for (const json& b : built) EXPECT_FALSE(b["loaded"].get<bool>()) << b.dump();
    EXPECT_FALSE(Events("factory_produced", scene).empty());
    EXPECT_FALSE(Events("main_building_stage", scene).empty());
  }
}

// The first level's story: the sawmill is built, makes planks, and only then does the level finish.
void EveryLevelRun::TheFirstLevelBuildsTheSawmillAndMakesPlanks() {
  ASSERT_FALSE(ScenesPlayed().empty());
  std::string scene = ScenesPlayed().front();
  long long sawmill = -1, planks = -1;
  for (const json& b : Events("construction_built", scene))
    if (b["name"] == "Sawmill") sawmill = b["frame"];
  for (const json& p : Events("factory_produced", scene))
    if (p["kind"] == "Planks" && planks < 0) planks = p["frame"];
  auto states = Events("game_state", scene);
  ASSERT_FALSE(states.empty());
  EXPECT_GE(sawmill, 0);
  EXPECT_GT(planks, sawmill);
  EXPECT_GT(states.back()["frame"].get<long long>(), planks);
}

// At each finish the level is saved in that frame, and the stored level index points past the biome.
void EveryLevelRun::TheSavesShowEachFinish() {
  std::vector<std::string> scenes = ScenesPlayed();
  for (const std::string& scene : scenes) {
    if (IsMapScene(scene)) continue;
    SCOPED_TRACE(scene);
    json finished = FinishState(scene);
    ASSERT_FALSE(finished.is_null());
    long long frame = finished["frame"];
    int saves = 0;
    for (const json& s : Events("save")) saves += s["frame"].get<long long>() == frame;
    EXPECT_GE(saves, 1);
  }
  json prefs = ReadJson(dir_ / "data" / by::PlayerPrefs::kFileName)["values"];
  EXPECT_EQ(prefs[by::PlayerData::CURRENT_LEVEL_INDEX]["int"], static_cast<int>(scenes.size()));
  EXPECT_EQ(Events("level_index").size(), scenes.size());
}

// Coins earned in play (the quests pay as they are done, then the level's reward) pay for upgrades, bought
// at the spot by taps, each level of a type in turn; the store keeps the levels reached.
void EveryLevelRun::TheBotBuysUpgradesWithItsCoins() {
  auto bought = Events("upgrade_bought");
  ASSERT_FALSE(bought.empty());
  long long firstEarned = -1;
  for (const json& b : Events("balance"))
    if (b["balance"].get<int>() > 0) {
      firstEarned = b["frame"].get<long long>();
      break;
    }
  ASSERT_GE(firstEarned, 0);
  EXPECT_GT(bought.front()["frame"].get<long long>(), firstEarned);
  std::map<std::string, int> reached;
  for (const json& b : bought) {
    EXPECT_TRUE(b["paid"].get<bool>()) << b.dump();
    int& level = reached[b["type"].get<std::string>()];
    EXPECT_EQ(b["level"].get<int>(), level + 1) << b.dump();
    level = b["level"].get<int>();
  }
  json prefs = ReadJson(dir_ / "data" / by::PlayerPrefs::kFileName)["values"];
  for (auto& [type, level] : reached) EXPECT_EQ(prefs["pgrd" + type + "_lvsl"]["int"], level) << type;
}

// Each level's quests start one at a time, each completed before the next starts, with its kind and
// target; the level finishes after its last quest is completed or, with its last quest open, once the main
// building is full.
void EveryLevelRun::EveryQuestCompletesInOrderBeforeTheFinish() {
  for (const std::string& scene : ScenesPlayed()) {
    if (IsMapScene(scene) || IsRace(scene)) continue;
    SCOPED_TRACE(scene);
    std::vector<json> quests;
    for (const json& e : trace_)
      if ((e["event"] == "quest_started" || e["event"] == "quest_completed") && e.value("scene", "") == scene)
        quests.push_back(e);
    ASSERT_GE(quests.size(), 4u);
    for (size_t i = 0; i < quests.size(); ++i) {
      EXPECT_EQ(quests[i]["event"], i % 2 ? "quest_completed" : "quest_started") << quests[i].dump();
      EXPECT_TRUE(quests[i].contains("kind") && quests[i].contains("target")) << quests[i].dump();
      if (i % 2) {
        EXPECT_EQ(quests[i]["name"], quests[i - 1]["name"]);
      }
    }
    json finished = FinishState(scene);
    if (quests.size() % 2) {
      // The main building takes every kind of the stage it is in, so things already carried can fill its
      // last stage while the chain still asks for something else: only that last quest may stay open.
      long long filled = -1;
      for (const json& e : trace_)
        if (e["event"] == "pattern_filled" && e.value("main", false) && e.value("scene", "") == scene) filled = e["frame"].get<long long>();
      EXPECT_GT(filled, quests.back()["frame"].get<long long>()) << "a quest was left open before the building was full";
    }
    ASSERT_FALSE(finished.is_null());
    EXPECT_LE(quests.back()["frame"].get<long long>(), finished["frame"].get<long long>());
  }
}

// The map after each biome reveals that biome's last building with every building built so far standing,
// the bot waits for the reveal and its build press completes the map's place in the sequence, once per
// map level played. Every game biome ends with the map.
void EveryLevelRun::TheMapRevealsTheNewestBuildingAndIsPassed() {
  json levels = ReadJson(fs::path(BLOCKYARD_ASSETS_DIR) / "GameConfig.json")["LevelsConfig"];
  for (const json& biome : levels["gameBioms"])
    EXPECT_TRUE(IsMapScene(SceneOf(biome["Levels"].back()))) << biome["Name"] << " ends without the map";
  std::vector<std::string> maps;
  for (const std::string& scene : ScenesPlayed())
    if (IsMapScene(scene)) maps.push_back(scene);
  if (maps.empty()) GTEST_SKIP() << "no map level among the levels played";
  const by::test::ShippedLevels& shipped = by::test::Shipped();
  ASSERT_EQ(maps.size(), shipped.mapIndices.size());
  auto reveals = Events("map_reveal"), builds = Events("map_build");
  ASSERT_EQ(reveals.size(), maps.size()) << "each visit after a biome has its newest building to reveal";
  int built = 0;
  for (size_t visit = 0; visit < maps.size(); ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit + 1));
    const int mapIndex = shipped.MapIndex(static_cast<int>(visit));
    built = shipped.SitesBefore(mapIndex);  // the building levels before it: no race, no earlier map
    EXPECT_EQ(reveals[visit]["built"], built) << "every building so far stands";
    EXPECT_EQ(reveals[visit]["levelId"], shipped.siteIndices[built - 1]) << "the biome's last building";
  }
  EXPECT_EQ(built, static_cast<int>(shipped.sites.size())) << "the last visit shows every building";
  EXPECT_EQ(reveals[0]["built"], static_cast<int>(shipped.meadow.size()));
  ASSERT_EQ(builds.size(), maps.size());
  for (const json& b : builds) EXPECT_TRUE(b["completes"].get<bool>());
  for (size_t visit = 0; visit < maps.size(); ++visit)
    EXPECT_GT(builds[visit]["t"].get<double>(), reveals[visit]["t"].get<double>() + 1.6) << "pressed after the reveal";
  EXPECT_EQ(Events("scene_loaded", maps[0]).size(), maps.size()) << "loaded once a visit";
}

// One run, read seven ways: each test of its own would be its own process and play the biome again.
TEST_F(EveryLevelRun, PlaysEveryLevelThroughFromAnEmptyDataFolder) {
  {
    SCOPED_TRACE("every level finishes in time");
    EveryLevelFinishesInTimeAndTheRunEndsWithTheBot();
  }
  {
    SCOPED_TRACE("the scene order");
    TheScenesComeInBiomeOrderAndTheEndgameFollows();
  }
  {
    SCOPED_TRACE("each building completes");
    EachBuildingCompletesBeforeItsLevelFinishes();
  }
  {
    SCOPED_TRACE("the first level's sawmill");
    TheFirstLevelBuildsTheSawmillAndMakesPlanks();
  }
  {
    SCOPED_TRACE("the saves");
    TheSavesShowEachFinish();
  }
  {
    SCOPED_TRACE("the upgrades");
    TheBotBuysUpgradesWithItsCoins();
  }
  {
    SCOPED_TRACE("the quests");
    EveryQuestCompletesInOrderBeforeTheFinish();
  }
  {
    SCOPED_TRACE("the world map");
    TheMapRevealsTheNewestBuildingAndIsPassed();
  }
}

}  // namespace
