/*
 * Labels a button with its level and passes its click to the debug panel, which is tested at that
 * moment since it may be gone.
 */
#include "ui/level_selection_button.h"

#include "platform/core/registry.h"
#include "ui/debug_panel.h"

namespace by {

BY_COMPONENT(LevelSelectionButton);

void LevelSelectionButton::Initialize(int id, const std::string& levelName, DebugPanel& panel) {
  id_ = id;
  panel_ = &panel;
  if (!button) button = GetComponent<Button>();
  // Id 4 is shown as "5. " and the name, while SetLevel still gets 4.
  if (levelText) levelText->SetText(std::to_string(id + 1) + ". " + levelName);
  if (button) click_ = button->onClick.AddListener(this, [this] {
    if (panel_) panel_->SetLevel(id_);
  });
}

}  // namespace by
