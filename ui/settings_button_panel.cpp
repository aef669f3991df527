#include "ui/settings_button_panel.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(SettingsButtonPanel);

void SettingsButtonPanel::Click() {
  if (!settings) return;
  if (settings->IsActive()) settings->Hide();
  else settings->Activate();
}

}  // namespace by
