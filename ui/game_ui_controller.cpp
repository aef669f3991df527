/*
 * Closes the level's panels in Awake, follows the level state from Start on, and checks in every
 * Update whether the screen is covered. Awake also publishes the object that Instance() returns,
 * and OnDestroy withdraws it. Once the level finishes, finished_ stays set and ScreenTaken remains
 * true. questsCovered_ holds the last value sent to the quest panel, so Update passes on changes
 * only.
 */
#include "ui/game_ui_controller.h"

#include "core/game.h"
#include "core/game_config.h"
#include "core/in_game_controller_base.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "ui/base_rewarded_finish_panel.h"
#include "ui/debug_panel.h"
#include "ui/insufficient_funds_panel.h"
#include "ui/quests_panel.h"
#include "ui/upgrades_panel.h"
#include "ui/upgrades_ui_element.h"

namespace by {

BY_COMPONENT(GameUIController);

namespace {
// The static is built on first use, so it does not depend on the order in which other static
// objects are set up.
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
  if (debugPanel) debugPanel->Deactivate();
  if (finishPanel) finishPanel->gameObject().SetActive(false);
  if (upgradesPanel) upgradesPanel->Deactivate();
  if (insufficientFundsPanel) insufficientFundsPanel->Deactivate();
  if (upgradesElement) upgradesElement->Deactivate();
}

void GameUIController::Start() {
  stateSubscription_ =
      InGameControllerBase::Follow(*this, [this](GameState s) { OnChangeInGameState(s); }, /*applyCurrent=*/true);
}

void GameUIController::Update() {
  // Three or more touches count. The activeSelf test keeps Activate from being repeated on each
  // frame while the fingers stay down.
  if (useDebugPanel_ && debugPanel && !debugPanel->gameObject().activeSelf() && Input::Get().touchCount() > 2)
    debugPanel->Activate();
  bool covered = ScreenTaken();
  if (covered == questsCovered_) return;
  questsCovered_ = covered;
  if (questsPanel) questsPanel->SetCovered(covered);
}

// A panel that is itself in fullPanels can pass its own object to ask about the others; after the
// finish the answer is true regardless.
bool GameUIController::ScreenTaken(const GameObject* besides) const {
  if (finished_) return true;
  for (const Ref<GameObject>& panel : fullPanels)
    if (panel && panel.get() != besides && panel->activeSelf()) return true;
  return false;
}

void GameUIController::OnDestroy() {
  // A newer controller may have registered before this one is destroyed, and its entry must stay.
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
  // Hidden, not switched off: the last quest's card still pays its coins behind the finish panel.
  finished_ = true;
  // Set together with the call below, so the next Update sees no change and does not send it
  // again.
  questsCovered_ = true;
  if (questsPanel) questsPanel->SetCovered(true);
  if (upgradesPanel && upgradesPanel->gameObject().activeSelf()) upgradesPanel->Hide();
  if (insufficientFundsPanel && insufficientFundsPanel->gameObject().activeSelf()) insufficientFundsPanel->Hide();
}

}  // namespace by
