#pragma once
// The endless level sequence. Position p walks the levels of game biome 0, then biome 1, and so on; past
// the last game level, p maps to endgame level (p - n) mod m (n game levels, m endgame levels). World-map
// levels take positions like any other level. Maps the player's index to a level and a biome, gives the
// numbers shown to the player, advances the index and starts the loading of levels.
#include <memory>
#include <string>
#include <vector>

#include "core/biom_info.h"
#include "core/levels_with_bioms_config.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace by {

class LoadingController;

class LevelsController {
 public:
  // Follows the loading screen's scene loads and takes the built-in sequence from the configuration.
  LevelsController(std::shared_ptr<const LevelsWithBiomsConfig> config, LoadingController* loading);

  const std::vector<BiomInfoRef>& GameBioms() const { return gameBioms; }
  const BiomInfoRef& EndgameBiom() const { return endgameBiom; }
  // The level being loaded or played, and its biome.
  const LevelInfoRef& Current() const { return levelInfo; }
  const BiomInfoRef& ActiveBiom() const { return activeBiom; }

  // Positions past the game biomes repeat the endgame biome; when it has no levels, the game levels
  // repeat from the start. None only when the sequence has no level at all.
  LevelInfoRef GetLevelInfo(int index) const;
  LevelInfoRef GetDesiredLevelInfo() const;
  BiomInfoRef GetBiomOfLevel(const LevelInfoRef& level) const;
  int GetActiveBiomIndex() const;
  // The game biome of the level at that position; past the game biomes the endgame biome's index (the
  // number of game biomes), or, when the endgame biome has no levels, the biome of the repeated level.
  int GetActiveBiomIndex(int levelIndex) const;
  int GetBiomStartLevelIndex(int biomId) const;
  // Levels other than world-map visits among positions 0 ... levelIndex - 1; the player sees this + 1.
  int GetVisualLevelId(int levelIndex) const;
  bool ShowsMapBefore() const;

  // Advances the player's index, except on the start-up scene.
  void CompleteCurrent();
  void LoadNext();
  void LoadMapMeta();
  void RestartLevel();
  // Replaces the sequence by the remote "levels" list, when there is one.
  void OnNuvoroInitialized();

  // Raised after a level scene has finished loading.
  Event<> OnChange;

 private:
  void SetFromLevelsConfig();
  void ParceFromRemoteConfig();
  void OnBeforeSceneLoad(const LevelInfoRef& level);
  void OnSceneLoaded(const LevelInfoRef& level);
  int GameLevelsCount() const;

  std::shared_ptr<const LevelsWithBiomsConfig> config_;
  Ref<LoadingController> loading_;
  std::vector<BiomInfoRef> gameBioms;
  BiomInfoRef endgameBiom;
  LevelInfoRef levelInfo;
  BiomInfoRef activeBiom;
};

}  // namespace by
