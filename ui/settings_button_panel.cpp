/*
 * Toggles the settings panel by its active flag and hides the button through its canvas group.
 */
#include "ui/settings_button_panel.h"

#include "platform/core/registry.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(SettingsButtonPanel);

void SettingsButtonPanel::Click() {
  if (!settings) return;
  if (settings->IsActive()) settings->Hide();
  else settings->Activate();
}

void SettingsButtonPanel::Update() {
  if (!selfGroup) return;
  auto* ui = GameUIController::Instance();
  bool hidden = ui && ui->ScreenTaken(settings ? &settings->gameObject() : nullptr);
  // Alpha and raycasts change, not the active state, so Update can bring the button back.
  selfGroup->alpha = hidden ? 0.0f : 1.0f;
  selfGroup->blocksRaycasts = !hidden;
}

}  // namespace by
