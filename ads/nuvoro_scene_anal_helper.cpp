/*
 * Reports a level's start and completion to the SDK and counts the seconds in between. Start
 * subscribes to the game state: Finished sends the completion, another state sends the start, and
 * the isStarted flag in the shared static data turns repeats into no-ops. While that flag is set,
 * LateUpdate adds up frame time and saves it to the preferences, where SendLevelStarted finds it
 * when the same level asset starts again.
 */
#include "ads/nuvoro_scene_anal_helper.h"

#include <cmath>

#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/level_info.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by {

BY_COMPONENT(NuvoroSceneAnalHelper);

namespace {
// Kept outside the component because the static senders have no instance to read from.
struct Static {
  bool isStarted = false;
  int currentIndex = 0;
  float currentGameTime = 0;
};
Static& S() {
  static Static s;
  return s;
}

std::string LevelAssetName() {
  const LevelInfoRef& level = Game::LevelsController().Current();
  return level ? level->name : World::Get().activeSceneName();
}
}  // namespace

// Leaves the preferences alone, so the next start is reported again and can pick up the saved
// seconds.
void NuvoroSceneAnalHelper::ResetStatic() { S() = Static{}; }

std::string NuvoroSceneAnalHelper::LevelName() {
  return Fmt("{0}_{1}", Game::PlayerData().CurrentLevelIndex(), LevelAssetName());
}

void NuvoroSceneAnalHelper::Start() {
  state_ = InGameControllerBase::Follow(*this, [this](GameState s) { OnChangeInGameState(s); }, true);
}

void NuvoroSceneAnalHelper::OnChangeInGameState(GameState state) {
  if (state == GameState::Finished) SendLevelCompleted();
  else SendLevelStarted();
}

void NuvoroSceneAnalHelper::LateUpdate() {
  if (!S().isStarted) return;
  S().currentGameTime += Time::unscaledDeltaTime();
  timeToNextGameTimeSave_ -= Time::unscaledDeltaTime();
  if (timeToNextGameTimeSave_ > 0) return;
  timeToNextGameTimeSave_ = TIME_SAVE_DELAY;
  PlayerPrefs::SetFloat(kGameTimeKey, S().currentGameTime);
  PlayerPrefs::Save();
}

void NuvoroSceneAnalHelper::SendLevelStarted() {
  Static& s = S();
  if (s.isStarted) return;
  s.isStarted = true;
  // Reported counting from one: index 0 goes out as level 1, while LevelName keeps the plain index
  // and begins with "0_".
  s.currentIndex = Game::PlayerData().CurrentLevelIndex() + 1;
  std::string asset = LevelAssetName();
  // Saved seconds count only for the asset they were saved under; a different level starts from
  // zero.
  if (PlayerPrefs::HasKey(kLevelKey) && PlayerPrefs::GetString(kLevelKey) == asset) {
    s.currentGameTime = PlayerPrefs::GetFloat(kGameTimeKey, 0);
  } else {
    PlayerPrefs::SetString(kLevelKey, asset);
    s.currentGameTime = 0;
    PlayerPrefs::SetFloat(kGameTimeKey, 0);
    PlayerPrefs::Save();
  }
  Sdk::ReportEvent("stage_started", {{"level", s.currentIndex}, {"value", 0}, {"name", LevelName()}});
}

void NuvoroSceneAnalHelper::SendLevelCompleted() {
  Static& s = S();
  if (!s.isStarted) return;
  s.isStarted = false;
  // With both keys gone, playing the same level again starts from zero instead of resuming.
  PlayerPrefs::DeleteKey(kGameTimeKey);
  PlayerPrefs::DeleteKey(kLevelKey);
  PlayerPrefs::Save();
  // Halves to the even second, as the default rounding mode does.
  int seconds = static_cast<int>(std::nearbyint(s.currentGameTime));
  Sdk::ReportEvent("stage_completed", {{"level", s.currentIndex}, {"value", seconds}, {"name", LevelName()}});
}

void NuvoroSceneAnalHelper::TrackRewardedOffer(const std::string& offerName) {
  Sdk::ReportEvent("rewarded_offer", {{"placement", offerName}});
}

}  // namespace by
