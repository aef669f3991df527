#include "ui/game_ui_controller.h"

#include "core/game.h"
#include "core/game_config.h"
#include "core/in_game_controller_base.h"
#include "platform/core/registry.h"
#include "ui/base_rewarded_finish_panel.h"
#include "ui/insufficient_funds_panel.h"
#include "ui/upgrades_panel.h"
#include "ui/upgrades_ui_element.h"

namespace by {

BY_COMPONENT(GameUIController);

namespace {
Ref<GameUIController>& TheInstance() {
  static Ref<GameUIController> instance;
  return instance;
}
}  // namespace

GameUIController* GameUIController::Instance() { return TheInstance().get(); }

void GameUIController::Awake() {
  TheInstance() = this;
  if (!soundReceiver) soundReceiver = GetComponent<SoundEventReceiver>();
  useDebugPanel_ = Game::GameConfig().UseDebugPanel;
  if (finishPanel) finishPanel->gameObject().SetActive(false);
  if (upgradesPanel) upgradesPanel->Deactivate();
  if (insufficientFundsPanel) insufficientFundsPanel->Deactivate();
  if (upgradesElement) upgradesElement->Deactivate();
}

void GameUIController::Start() {
  stateSubscription_ =
      InGameControllerBase::Follow(*this, [this](GameState s) { OnChangeInGameState(s); }, /*applyCurrent=*/true);
}

void GameUIController::OnDestroy() {
  if (TheInstance() == this) TheInstance().reset();
}

void GameUIController::ShowFinishBoard() {
  if (finishPanel) finishPanel->Show();
}

void GameUIController::PlayClick() { PlaySound(clickConfig); }

void GameUIController::PlayMoney() { PlaySound(moneyConfig); }

void GameUIController::PlaySound(const SoundEventPtr& soundEvent) {
  if (soundReceiver) soundReceiver->Play(soundEvent);
}

void GameUIController::ShowUpgradesPanel() {
  if (upgradesPanel) upgradesPanel->Show();
}

// The finish panel takes the screen.
void GameUIController::OnChangeInGameState(GameState state) {
  if (state != GameState::Finished) return;
  if (upgradesPanel && upgradesPanel->gameObject().activeSelf()) upgradesPanel->Hide();
  if (insufficientFundsPanel && insufficientFundsPanel->gameObject().activeSelf()) insufficientFundsPanel->Hide();
}

}  // namespace by
