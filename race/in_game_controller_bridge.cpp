/*
 * Runs a bridge race from the first touch to the reward. StartGame arms the wait, and Update
 * starts the base game once a pointer is held. FinishLevel sets the Finished state, whose change
 * event starts FinishSequence: it fades, puts the racers on the pedestals, then shows the panel
 * and completes the level.
 */
#include "race/in_game_controller_bridge.h"

#include <algorithm>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/storage/player_prefs.h"
#include "race/bridge_race_finish_zone.h"
#include "things/back_pack_controller.h"
#include "ui/base_rewarded_finish_panel.h"
#include "ui/fade_ui.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(InGameControllerBridge);

namespace {

bool PointerHeld() {
  const auto& pointers = Input::Get().pointers();
  return std::any_of(pointers.begin(), pointers.end(), [](const Pointer& p) { return p.held; });
}

}  // namespace

void InGameControllerBridge::Awake() {
  InGameControllerBase::Awake();
  stateSubscription_ = OnChangeInGameState.Subscribe(this, [this](by::GameState state) {
    if (state == GameState::InGame) Trace::Event("race_started", {{"scene", World::Get().activeSceneName()}});
    if (state == GameState::Finished) StartCoroutine(FinishSequence());
  });
}

// The race waits for the first touch.
void InGameControllerBridge::StartGame() {
  waitingForTouch_ = true;
  // Checked at once, so a finger already down starts the race without waiting for the next frame.
  Update();
}

void InGameControllerBridge::Update() {
  if (!waitingForTouch_ || !PointerHeld()) return;
  waitingForTouch_ = false;
  InGameControllerBase::StartGame();
}

void InGameControllerBridge::FinishLevel() {
  // Later calls do nothing, so a second racer reaching the finish cannot start the sequence again.
  if (GameState() != GameState::Finished) SetInGameState(GameState::Finished);
}

Routine InGameControllerBridge::FinishSequence() {
  FadeUI* fade = Game::initialized() ? Game::FadeUIOrNull() : nullptr;
  if (fade) fade->Show(nullptr, kFadeWait, kFadeTime);
  co_await NextFrame();
  co_await WaitEndOfFrame();
  // Real time, so a slowed or stopped game clock does not hold up this step. The 0.7 seconds
  // outlast the 0.1 and 0.5 given to the fade, so the racers are moved behind it.
  co_await WaitRealSeconds(kFinishPause);
  if (fade) fade->Hide(nullptr, kFadeWait, kFadeTime);
  auto* zone = FindObjectOfType<BridgeRaceFinishZone>();
  if (zone) {
    if (zone->finishCamera) zone->finishCamera->SetActive(true);
    PlaceRacers(*zone);
  }
  co_await WaitSeconds(kPodiumPause);
  // The reward and the level it finishes reach the stored preferences in one write: a run stopped in
  // between must neither lose the race's coins nor pay them again.
  PlayerPrefs::Batch oneWrite;
  // The batch lives until the coroutine ends; a co_await added below would keep it open across
  // frames.
  auto* ui = GameUIController::Instance();
  if (auto* panel = ui ? ui->FinishPanel() : nullptr) {
    panel->Show();
    panel->SetReward();
  }
  if (Game::initialized()) Game::LevelsController().CompleteCurrent();
}

// Empties the backpacks, then fills the pedestals from 0 up. Whoever is placed leaves the list, so
// nobody is placed twice. Without a recorded winner the player takes pedestal 0.
void InGameControllerBridge::PlaceRacers(BridgeRaceFinishZone& zone) {
  std::vector<GameObject*> others;
  for (auto* mover : FindObjectsOfType<CharacterController>()) others.push_back(&mover->gameObject());
  GameObject* player = nullptr;
  for (auto* racer : others) {
    if (auto* pack = racer->GetComponent<BackPackController>()) pack->DestroyAll();
    if (racer->GetComponent<UserUnit>()) player = racer;
  }
  GameObject* winner = zone.VictoriousController() ? &zone.VictoriousController()->gameObject() : player;
  if (winner) {
    zone.PlaceOnPedestal(*winner, 0);
    std::erase(others, winner);
  }
  int pedestals = static_cast<int>(zone.victoryPedestals.size());
  for (int place = 1; place < pedestals && !others.empty(); ++place) {
    // A losing player comes second whatever the order found: if bot A wins and bot B and the
    // player are left, the player gets pedestal 1 and B pedestal 2.
    if (place == 1 && !zone.IsPlayerWin()) {
      if (player && std::find(others.begin(), others.end(), player) != others.end()) {
        zone.PlaceOnPedestal(*player, 1);
        std::erase(others, player);
      }
      continue;
    }
    zone.PlaceOnPedestal(*others.front(), place);
    others.erase(others.begin());
  }
}

}  // namespace by
