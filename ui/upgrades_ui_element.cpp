/*
 * Keeps a shown flag in step with the panel's own show and hide, and swaps the button for the
 * upgrades panel on a press.
 */
#include "ui/upgrades_ui_element.h"

#include "platform/core/registry.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(UpgradesUIElement);

void UpgradesUIElement::Show() {
  shown_ = true;
  CanvasGroupPanel::Show();
}

void UpgradesUIElement::Hide() {
  shown_ = false;
  CanvasGroupPanel::Hide();
}

void UpgradesUIElement::OnPressShowUpgrades() {
  if (auto* ui = GameUIController::Instance()) ui->ShowUpgradesPanel();
  Hide();
}

}  // namespace by
