/*
 * Turns the player's level index into a level, a biome and the numbers shown to the player, and
 * starts loads through the loading screen. The sequence is first cloned from the built-in
 * configuration and may later be replaced in part by the remote list; the lookups read the same
 * two members, so a position can mean another level once that list is taken. LoadNext picks the
 * level for the stored index, and the loading screen's events then write back the current level
 * and biome. CompleteCurrent has to run before LoadNext for the player to move on.
 */
#include "core/levels_controller.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/game.h"
#include "core/loading_controller.h"
#include "core/nuvoro_game_config.h"
#include "core/player_data.h"
#include "core/rate_us_controller.h"
#include "core/remote_document.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace by {
namespace {

constexpr const char* kStartUpScene = "Init";

// The remote "levels" document: biomes by name, levels by asset name.
struct RemoteBiom {
  std::string Name;
  std::optional<std::vector<std::string>> Levels;
  template <class D> static void Describe(D& d) {
    d("Name", &RemoteBiom::Name);
    d("Levels", &RemoteBiom::Levels);
  }
  // Has to be tested before Convert, which dereferences Levels without a check of its own.
  bool Empty() const { return Name.empty() || !Levels || Levels->empty(); }
};

struct LevelsRemoteData {
  // The two parts are optional separately: a document that gives only one of them replaces only
  // that one.
  std::optional<std::vector<RemoteBiom>> GameBioms;
  std::optional<RemoteBiom> EndgameBiom;
  template <class D> static void Describe(D& d) {
    d("GameBioms", &LevelsRemoteData::GameBioms);
    d("EndgameBiom", &LevelsRemoteData::EndgameBiom);
  }
};

// Names the configuration does not know are logged and dropped, so later levels move up: of A, X,
// B with X unknown, B takes position 1.
BiomInfoRef Convert(const RemoteBiom& remote, const LevelsWithBiomsConfig& config) {
  auto biom = std::make_shared<BiomInfo>();
  biom->Name = remote.Name;
  for (auto& name : *remote.Levels) {
    if (auto level = config.FindLevelInfo(name)) biom->Levels.push_back(level);
    else Log::Error("Parce levels info, unnown: " + name);
  }
  return biom;
}

bool OnStartUpScene() { return World::Get().activeSceneName() == kStartUpScene; }

}  // namespace

LevelsController::LevelsController(std::shared_ptr<const LevelsWithBiomsConfig> config, LoadingController* loading)
    : config_(config ? std::move(config) : std::make_shared<LevelsWithBiomsConfig>()), loading_(loading) {
  if (loading) {
    loading->OnBeforeSceleLoad.Subscribe([this](const LevelInfoRef& l) { OnBeforeSceneLoad(l); });
    loading->OnSceleLoaded.Subscribe([this](const LevelInfoRef& l) { OnSceneLoaded(l); });
  }
  SetFromLevelsConfig();
}

void LevelsController::SetFromLevelsConfig() {
  gameBioms.clear();
  for (auto& biom : config_->GameBioms()) {
    auto copy = biom.CloneBiom();
    // A level whose asset failed to load was reported by the loader; it takes no position.
    std::erase(copy->Levels, nullptr);
    gameBioms.push_back(copy);
  }
  endgameBiom = config_->EndgameBiom().CloneBiom();
  std::erase(endgameBiom->Levels, nullptr);
}

int LevelsController::GameLevelsCount() const {
  int n = 0;
  for (auto& biom : gameBioms) n += static_cast<int>(biom->Levels.size());
  return n;
}

// Subtracts biome sizes until the position falls inside one; a negative index counts as 0. With
// game biomes of 3 and 2 levels and 4 endgame levels, index 10 leaves 5 after the loop, and 5 % 4
// gives endgame level 1.
LevelInfoRef LevelsController::GetLevelInfo(int index) const {
  int p = std::max(index, 0);
  for (auto& biom : gameBioms) {
    int size = static_cast<int>(biom->Levels.size());
    if (p < size) return biom->Levels[p];
    p -= size;
  }
  if (int m = static_cast<int>(endgameBiom->Levels.size()); m > 0) return endgameBiom->Levels[p % m];
  // All n game levels are already subtracted from p, so p % n is a valid game position and the
  // call recurses only once.
  if (int n = GameLevelsCount(); n > 0) return GetLevelInfo(p % n);
  return nullptr;
}

LevelInfoRef LevelsController::GetDesiredLevelInfo() const {
  return GetLevelInfo(Game::PlayerData().CurrentLevelIndex());
}

// Compares level pointers, so a level listed in two biomes yields the first. Whatever is in no
// game biome, null included, yields the endgame biome.
BiomInfoRef LevelsController::GetBiomOfLevel(const LevelInfoRef& level) const {
  for (auto& biom : gameBioms)
    if (std::find(biom->Levels.begin(), biom->Levels.end(), level) != biom->Levels.end()) return biom;
  return endgameBiom;
}

int LevelsController::GetActiveBiomIndex() const { return GetActiveBiomIndex(Game::PlayerData().CurrentLevelIndex()); }

int LevelsController::GetActiveBiomIndex(int levelIndex) const {
  // Without endgame levels the game levels repeat (see GetLevelInfo): the biome is the repeated level's.
  int n = GameLevelsCount();
  // With 5 game levels, index 12 becomes (12 - 5) % 5 = 2, which is below n, so one recursion is
  // enough.
  if (endgameBiom->Levels.empty() && n > 0 && levelIndex >= n) return GetActiveBiomIndex((levelIndex - n) % n);
  int end = 0;
  for (size_t i = 0; i < gameBioms.size(); ++i) {
    end += static_cast<int>(gameBioms[i]->Levels.size());
    if (levelIndex < end) return static_cast<int>(i);
  }
  return static_cast<int>(gameBioms.size());
}

// Leaves out world-map levels, so the result is on the scale of GetVisualLevelId and is not a
// position for GetLevelInfo. An id past the game biomes gives their total.
int LevelsController::GetBiomStartLevelIndex(int biomId) const {
  int count = 0;
  for (int i = 0; i < biomId && i < static_cast<int>(gameBioms.size()); ++i)
    count += static_cast<int>(gameBioms[i]->Levels.size()) - gameBioms[i]->CountOfGameType(GameType::MapMeta);
  return count;
}

int LevelsController::GetVisualLevelId(int levelIndex) const {
  // Counted per pass over a list, not per position: a long-playing player's index runs into the
  // billions. The repeated part is whole passes plus the start of one.
  std::vector<LevelInfoRef> game;
  for (auto& biom : gameBioms) game.insert(game.end(), biom->Levels.begin(), biom->Levels.end());
  auto played = [](const std::vector<LevelInfoRef>& levels, size_t first) {
    long long n = 0;
    for (size_t i = 0; i < first && i < levels.size(); ++i)
      if (levels[i] && levels[i]->GameType != GameType::MapMeta) ++n;
    return n;
  };
  long long positions = std::max(levelIndex, 0);
  long long count = played(game, static_cast<size_t>(positions));
  long long rest = positions - static_cast<long long>(game.size());
  const std::vector<LevelInfoRef>& repeated = endgameBiom->Levels.empty() ? game : endgameBiom->Levels;
  // Example: 5 game levels, one of them a map, then 4 endgame levels without a map. Index 14
  // counts 4 game levels and leaves a rest of 9: two passes of 4 plus 1 more, so 13 in all.
  if (rest > 0 && !repeated.empty()) {
    long long size = static_cast<long long>(repeated.size());
    count += rest / size * played(repeated, repeated.size()) + played(repeated, static_cast<size_t>(rest % size));
  }
  return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

// True when a world-map level stands at or before the player's position: a map at position 3
// counts for index 3 but not for index 2. Only the game biomes are searched, not the endgame
// biome.
bool LevelsController::ShowsMapBefore() const {
  int current = Game::PlayerData().CurrentLevelIndex();
  int p = 0;
  for (auto& biom : gameBioms)
    for (auto& level : biom->Levels) {
      if (p > current) return false;
      if (level->GameType == GameType::MapMeta) return true;
      ++p;
    }
  return false;
}

void LevelsController::CompleteCurrent() {
  if (OnStartUpScene()) return;
  Game::PlayerData().IncreaseCurrentLevelIndex();
}

void LevelsController::LoadNext() {
  Trace::Event("load_next");
  bool fromStartUp = OnStartUpScene();
  levelInfo = GetDesiredLevelInfo();
  activeBiom = GetBiomOfLevel(levelInfo);
  // The level and the start-up flag are captured by value, so the callback loads what was chosen
  // here even if levelInfo has changed by the time it runs.
  RateUsController::ShowIfNeed([this, fromStartUp, level = levelInfo](bool shown) {
    if (!loading_) return Log::Error("LevelsController: the loading screen is gone");
    loading_->LoadScene(level, LoadingAdsOptions{!fromStartUp && !shown});
  });
}

void LevelsController::LoadMapMeta() {
  if (!loading_) return Log::Error("LevelsController: the loading screen is gone");
  // Absent options count as ads allowed, so going to the map also asks for the interstitial.
  loading_->LoadScene(config_->MapMetaInfo(), std::nullopt);
}

void LevelsController::RestartLevel() {
  if (!loading_) return Log::Error("LevelsController: the loading screen is gone");
  loading_->RestartScene();
}

void LevelsController::OnNuvoroInitialized() { ParceFromRemoteConfig(); }

void LevelsController::ParceFromRemoteConfig() {
  auto data = ReadRemoteDocument<LevelsRemoteData>(NuvoroGameConfig::Remote().levels, "Parce levels info, wrong json");
  if (!data) return;
  if (data->GameBioms && !data->GameBioms->empty()) {
    gameBioms.clear();
    for (auto& entry : *data->GameBioms) {
      if (entry.Empty()) Log::Error("Parce levels info, empty biome!");
      else gameBioms.push_back(Convert(entry, *config_));
    }
  }
  if (!data->EndgameBiom) return;
  // An endgame biome none of whose names resolve would leave the endless part of the sequence empty:
  // it is refused like an empty one and the built-in endgame biome stays.
  BiomInfoRef endgame = data->EndgameBiom->Empty() ? nullptr : Convert(*data->EndgameBiom, *config_);
  if (!endgame || endgame->Levels.empty()) {
    Log::Error("Parce levels info, empty end biome!");
    return;
  }
  // Reached only with at least one resolved level. endgameBiom must never become null, because the
  // lookups dereference it unchecked.
  endgameBiom = endgame;
}

// Also covers loads that LoadNext did not choose, such as the map level, so Current and ActiveBiom
// follow what the screen really loads.
void LevelsController::OnBeforeSceneLoad(const LevelInfoRef& level) {
  levelInfo = level;
  activeBiom = GetBiomOfLevel(level);
}

void LevelsController::OnSceneLoaded(const LevelInfoRef& level) {
  // Set again before OnChange is raised, so its subscribers read the level that has just loaded.
  OnBeforeSceneLoad(level);
  OnChange.SafeInvoke();
}

}  // namespace by
