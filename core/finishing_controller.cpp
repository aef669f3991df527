/*
 * Raises the finish camera's priority at once, then shows the scene's finish board from a
 * coroutine after finishBoardDelay. A missing camera or board skips just its own step.
 */
#include "core/finishing_controller.h"

#include "core/finish_board.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(FinishingController);

void FinishingController::StartFinish() {
  if (finishCamera) finishCamera->priority = kFinishCameraPriority;
  StartCoroutine(ShowFinishBoard());
}

Routine FinishingController::ShowFinishBoard() {
  co_await WaitSeconds(finishBoardDelay);
  if (auto* board = FindObjectOfType<IFinishBoard>()) board->ShowFinishBoard();
}

}  // namespace by
