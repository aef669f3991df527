#pragma once
// The level's progress reports: "stage_started" when the level starts (once, also when it is resumed
// after a restart: the seconds played so far carry on) and "stage_completed" with the whole seconds
// played when it finishes. The seconds are real ones, kept in the preferences every two seconds so that
// a restart does not lose them. Every level scene carries one (the level template of its quests).
#include <string>

#include "core/game_state.h"
#include "core/global_constants.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class NuvoroSceneAnalHelper : public Behaviour {
 public:
  static constexpr float TIME_SAVE_DELAY = 2.0f;
  static constexpr const char* kGameTimeKey = GlobalConstants::PlayerPrefs::ANAL_GAME_TIME;
  static constexpr const char* kLevelKey = GlobalConstants::PlayerPrefs::ANAL_GAME_TIME_LEVEL_NAME;

  static void SendLevelStarted();
  static void SendLevelCompleted();
  // A rewarded offer was shown to the player, by its advertisement placement.
  static void TrackRewardedOffer(const std::string& offerName);
  // "{index}_{level asset}" of the current level (the active scene's name without one).
  static std::string LevelName();
  // Tests: a new process.
  static void ResetStatic();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void OnChangeInGameState(GameState state);

  float timeToNextGameTimeSave_ = TIME_SAVE_DELAY;
  Subscription state_;
};

}  // namespace by
