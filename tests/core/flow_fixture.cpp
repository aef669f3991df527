/*
 * Gives flow tests a clean set of game services and lets them inspect what the game did. Files
 * describing levels, scenes and the level sequence are laid into the test world first; StartGame
 * then starts the SDK and builds the registry from them. Trace lines are parsed into one file-wide
 * list, which Events and FrameOf search. StoredInt looks at the preference file itself, so it
 * shows what was really saved.
 */
#include "flow_fixture.h"

#include <fstream>

#include "core/game.h"
#include "platform/core/trace.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by::test {
namespace {

std::vector<nlohmann::json> g_trace;
void Collect(const std::string& line) { g_trace.push_back(nlohmann::json::parse(line)); }

nlohmann::json Names(const std::vector<std::string>& levels) {
  nlohmann::json a = nlohmann::json::array();
  for (auto& l : levels) a.push_back("Levels/" + l);
  return a;
}

}  // namespace

void FlowFixture::SetUp() {
  dataDir = w.data().path();
  Sdk::Reset();
  Sdk::SetAds(std::make_unique<RecordingAds>(&adsAsked));
  Game::ResetForTests();
  g_trace.clear();
  Trace::SetListener(&Collect);
  // Every level change asks the SDK for its interstitial, so that the tests see when one is asked for.
  w.AddFile("Configs/InterstitialsConfig.json", R"({"type": "InterstitialsConfig", "InterstitialsInfo":
      {"firstInterstitialAppear": 0, "nextInterstitialAppear": 0, "showOnLevelCompleted": true}})");
}

// The listener goes first, so nothing traced during the resets reaches the list.
void FlowFixture::TearDown() {
  Trace::SetListener(nullptr);
  Game::ResetForTests();
  Sdk::Reset();
}

void FlowFixture::AddLevel(const std::string& name, const std::string& gameType, int reward) {
  nlohmann::json level = {{"type", "LevelInfo"}, {"SceneName", name}, {"GameType", gameType},
                          {"CompletionReward", reward}};
  w.AddFile("Levels/" + name + ".json", level.dump());
}

// The extra objects are comma-separated JSON objects without enclosing brackets; the joining comma
// is added only when there are some, as an empty string would otherwise leave a trailing one.
void FlowFixture::AddLevelScene(const std::string& name, const std::string& extraObjects) {
  std::string objects = R"({"name": "Controller", "components": [{"type": "InGameController"}]},
    {"name": "Finishing", "components": [{"type": "FinishingController"}]})";
  if (!extraObjects.empty()) objects += "," + extraObjects;
  w.AddFile("Scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
}

// Biomes are named by position: Biom1, Biom2 and so on. A level whose name starts with "Map"
// becomes a MapMeta level, any other a BuildingGame, each with AddLevel's default reward. Call
// this before StartGame, which builds the registry from the configuration.
void FlowFixture::SetSequence(const std::vector<std::vector<std::string>>& gameBioms,
                              const std::vector<std::string>& endgame) {
  nlohmann::json bioms = nlohmann::json::array();
  int i = 0;
  for (auto& b : gameBioms) {
    bioms.push_back({{"Name", "Biom" + std::to_string(++i)}, {"Levels", Names(b)}});
    for (auto& l : b) AddLevel(l, l.rfind("Map", 0) == 0 ? "MapMeta" : "BuildingGame");
  }
  for (auto& l : endgame) AddLevel(l, l.rfind("Map", 0) == 0 ? "MapMeta" : "BuildingGame");
  nlohmann::json config = {
      {"type", "GameConfig"},
      {"LevelsConfig", {{"gameBioms", bioms}, {"endgameBiom", {{"Name", "Endgame"}, {"Levels", Names(endgame)}}}}}};
  w.AddFile("GameConfig.json", config.dump());
}

void FlowFixture::SetRemote(const nlohmann::json& doc) { Sdk::SetRemoteConfig(doc); }

void FlowFixture::StartGame() {
  SdkSettings settings;
  settings.initSeconds = 0;
  Sdk::Start(settings);
  Game::Init();
}

// Leaves the SDK unstarted and the registry unbuilt, so StartGame must follow before the game is
// used again. The collected trace and `adsAsked` are kept, so later queries also see entries from
// before the restart.
void FlowFixture::Restart() {
  Game::ResetForTests();
  w.data().Restart();
  World::Reset();
  Sdk::Reset();
  Sdk::SetAds(std::make_unique<RecordingAds>(&adsAsked));
}

std::vector<nlohmann::json> FlowFixture::Events(const std::string& name) const {
  std::vector<nlohmann::json> out;
  for (auto& e : g_trace)
    if (e["event"] == name) out.push_back(e);
  return out;
}

// Gives the frame of the first match, or -1 when there is none. An empty scene matches any event;
// otherwise an event without a scene field does not match.
long long FlowFixture::FrameOf(const std::string& event, const std::string& scene) const {
  for (auto& e : g_trace)
    if (e["event"] == event && (scene.empty() || e.value("scene", "") == scene)) return e["frame"].get<long long>();
  return -1;
}

// Empty when the file is absent, the key is absent or its value is not stored as an int; a value
// set but not yet saved does not show here.
std::optional<int> FlowFixture::StoredInt(const std::string& key) const {
  std::ifstream f(dataDir / PlayerPrefs::kFileName);
  if (!f) return std::nullopt;
  auto doc = nlohmann::json::parse(f);
  auto values = doc.value("values", nlohmann::json::object());
  if (!values.contains(key) || !values[key].contains("int")) return std::nullopt;
  return values[key]["int"].get<int>();
}

}  // namespace by::test
