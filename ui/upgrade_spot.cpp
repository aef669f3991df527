/*
 * Tracks whether the player stands in the trigger and matches the upgrades button to that. The
 * trigger events only keep the flag, and Update compares it each frame with the panel and the game
 * state. Leaving also closes the panel at once.
 */
#include "ui/upgrade_spot.h"

#include "core/in_game_controller_base.h"
#include "core/nuvoro_game_config.h"
#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/physics/collider.h"
#include "ui/game_ui_controller.h"
#include "ui/upgrades_panel.h"
#include "ui/upgrades_ui_element.h"

namespace by {

BY_COMPONENT(UpgradeSpot);

namespace {
bool IsPlayerCollider(const Collider* c) { return c && c->gameObject().GetComponent<UserUnit>(); }

bool LevelBeingPlayed() {
  auto* controller = InGameControllerBase::Find();
  // A scene without a game controller counts as being played.
  return !controller || controller->GameState() == GameState::InGame;
}
}  // namespace

void UpgradeSpot::Awake() {
  if (NuvoroGameConfig::Remote().disableUpgrades != 0) gameObject().SetActive(false);
}

void UpgradeSpot::OnTriggerEnter(Collider* other) {
  if (IsPlayerCollider(other)) playerInside_ = true;
}

void UpgradeSpot::OnTriggerExit(Collider* other) {
  if (IsPlayerCollider(other)) Leave();
}

void UpgradeSpot::OnDisable() {
  // Update stops once the spot is off, so the button and panel must be put away here.
  if (playerInside_) Leave();
}

void UpgradeSpot::Leave() {
  playerInside_ = false;
  auto* ui = GameUIController::Instance();
  if (!ui) return;
  if (UpgradesPanel* panel = ui->UpgradesPanel(); panel && panel->gameObject().activeSelf()) panel->Hide();
  if (UpgradesUIElement* element = ui->UpgradesElement(); element && element->shown()) element->Hide();
}

// The button stands while the player is here and the panel is closed, so closing the panel brings it back.
void UpgradeSpot::Update() {
  auto* ui = GameUIController::Instance();
  UpgradesUIElement* element = ui ? ui->UpgradesElement() : nullptr;
  if (!element) return;
  UpgradesPanel* panel = ui->UpgradesPanel();
  bool panelOpen = panel && panel->gameObject().activeSelf();
  bool wanted = playerInside_ && !panelOpen && LevelBeingPlayed();
  // Checking shown() first means Show and Hide are called only on a change, not every frame.
  if (wanted && !element->shown()) element->Show();
  if (!wanted && element->shown()) element->Hide();
}

}  // namespace by
