#pragma once
// The level's in-game controller: every level scene holds exactly one. It owns the level's state, which
// only moves forward (PrepareGame -> InGame -> Finished), and announces each change.
//
// How a scene behaviour follows the state: when it is created (Awake or Start) it calls
//   stateSubscription_ = InGameControllerBase::Follow(*this, [this](GameState s) { OnChangeInGameState(s); },
//                                                     /*applyCurrent=*/true);
// The subscription ends with the behaviour, so a destroyed follower is never called; call Unsubscribe on
// it to stop earlier. With applyCurrent the handler also runs at once with the current state, so a
// follower created late (or after a change) does not miss where the level stands. Behaviours that only
// need to know the state read InGameControllerBase::Find()->GameState() instead.
#include <functional>

#include "core/game_state.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class InGameControllerBase : public Behaviour {
 public:
  by::GameState GameState() const { return gameState_; }
  // Raised safely on every change: a listener that throws is logged and the ones after it are skipped.
  Event<by::GameState> OnChangeInGameState;
  // Whether the application-loaded report was sent in this process.
  static bool isLoadingTracked;

  // Each concrete controller finishes its level its own way.
  virtual void FinishLevel();
  // Plays the scene's intro when it has one, then starts the game.
  virtual void PrepareGame();
  virtual void StartGame();

  // The scene's controller, or none.
  static InGameControllerBase* Find();
  // See the top of this file. An empty subscription when the scene has no controller.
  static Subscription Follow(const Behaviour& follower, std::function<void(by::GameState)> onChange,
                             bool applyCurrent);

 protected:
  void Awake() override;
  void Start() override;
  void SetInGameState(by::GameState newState);

 private:
  by::GameState gameState_ = GameState::PrepareGame;
};

}  // namespace by
