#include "core/in_game_controller_base.h"

#include "core/game.h"
#include "core/remote_camera_controller.h"
#include "core/saves_controller.h"
#include "core/start_intro_controller.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"

namespace by {

bool InGameControllerBase::isLoadingTracked = false;

const char* GameStateName(GameState state) {
  for (auto& [value, name] : *EnumNames<GameState>::Get())
    if (value == state) return name;
  return "Unknown";
}

void InGameControllerBase::Awake() {
  if (!isLoadingTracked) {
    isLoadingTracked = true;
    Sdk::ReportEvent("application_loaded");
  }
  // Scenes run without the game's services (tools, engine tests) have no remote camera and nothing to
  // save.
  if (!Game::initialized()) return;
  Game::RemoteCameraController().WorkWithCamera();
  // Loads the biome's save record and saves while this level lives.
  Game::SavesController().SetGameController(*this);
}

void InGameControllerBase::Start() { PrepareGame(); }

void InGameControllerBase::FinishLevel() { Log::Error("Miss FinishLevel"); }

void InGameControllerBase::PrepareGame() {
  auto* intro = FindObjectOfType<StartIntroController>();
  if (!intro) return StartGame();
  Ref<InGameControllerBase> self(this);
  intro->StartIntro([self] {
    if (self) self->StartGame();
  });
}

void InGameControllerBase::StartGame() { SetInGameState(GameState::InGame); }

void InGameControllerBase::SetInGameState(by::GameState newState) {
  if (newState == gameState_) return;
  gameState_ = newState;
  Trace::Event("game_state", {{"state", GameStateName(newState)}, {"scene", World::Get().activeSceneName()}});
  OnChangeInGameState.SafeInvoke(newState);
}

// Inactive ones included: while a scene wakes, the objects after the caller are not active yet.
InGameControllerBase* InGameControllerBase::Find() { return FindObjectOfType<InGameControllerBase>(true); }

Subscription InGameControllerBase::Follow(const Behaviour& follower, std::function<void(by::GameState)> onChange,
                                          bool applyCurrent) {
  auto* controller = Find();
  if (!controller || !onChange) return {};
  auto subscription = controller->OnChangeInGameState.Subscribe(&follower, onChange);
  if (applyCurrent) onChange(controller->GameState());
  return subscription;
}

}  // namespace by
