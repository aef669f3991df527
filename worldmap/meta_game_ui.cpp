/*
 * Keeps the build panel hidden from waking until it is enabled. The flag is set before the hider
 * is asked, so an enable that comes ahead of Awake is not undone by it.
 */
#include "worldmap/meta_game_ui.h"

#include "platform/core/game_object.h"
#include "platform/core/registry.h"

namespace by {

PanelHider* MetaGameUI::Hider() const { return buildPanel ? buildPanel->gameObject().GetComponent<PanelHider>() : nullptr; }

void MetaGameUI::Awake() {
  if (buildPanelShowed) return;
  if (PanelHider* hider = Hider()) hider->Hide(this, true);
}

void MetaGameUI::EnableBuildPanel() {
  buildPanelShowed = true;
  if (PanelHider* hider = Hider()) hider->Show(this);
}

void MetaGameUI::ShowBuildPanelButton() {
  EnableBuildPanel();
  if (buildPanel) buildPanel->ShowBuildButton();
}

BY_COMPONENT(MetaGameUI);

}  // namespace by
