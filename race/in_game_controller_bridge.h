#pragma once
// The controller of bridge-race levels: the race starts at the first touch and ends when the first racer
// enters the finish zone; then the racers stand on the pedestals and the finish panel pays the reward
// ladder's step. The player's fall does not end the race: the level starts again.
#include "core/in_game_controller_base.h"

namespace by {

class BridgeRaceFinishZone;

class InGameControllerBridge : public InGameControllerBase {
 public:
  static constexpr float kFadeWait = 0.1f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kFinishPause = 0.7f;    // real seconds behind the fade
  static constexpr float kPodiumPause = 1.5f;    // game seconds on the pedestals before the panel

  template <class D> static void Describe(D&) {}

  void StartGame() override;
  void FinishLevel() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine FinishSequence();
  void PlaceRacers(BridgeRaceFinishZone& zone);

  bool waitingForTouch_ = false;
  Subscription stateSubscription_;
};

}  // namespace by
