#include "core/finishing_controller.h"

#include "platform/core/registry.h"
#include "ui/base_rewarded_finish_panel.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(FinishingController);

void FinishingController::StartFinish() {
  if (finishCamera) finishCamera->priority = kFinishCameraPriority;
  StartCoroutine(ShowFinishBoard());
}

Routine FinishingController::ShowFinishBoard() {
  co_await WaitSeconds(finishBoardDelay);
  auto* ui = GameUIController::Instance();
  if (auto* panel = ui ? ui->FinishPanel() : nullptr) panel->Show();
}

}  // namespace by
