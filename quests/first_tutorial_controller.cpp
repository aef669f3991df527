/*
 * Directs the first tutorial as a series of timed routines. Start hides the arrow and the quests
 * panel until the game is in play, then the opening brings in the panel, the arrow and a drag
 * hint, while Update watches for the player's first movement. Completing the very first quest
 * starts a second sequence, which shows the main building, waits for the arrow block to close and
 * hands over to the next quest.
 */
#include "quests/first_tutorial_controller.h"

#include "core/in_game_controller_base.h"
#include "core/nuvoro_game_config.h"
#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "player/player_movement.h"
#include "quests/base_quest.h"
#include "quests/quests_controller.h"
#include "quests/recycle_trash_quest.h"
#include "quests/tutorial_trace.h"
#include "ui/drag_tutorial_block.h"
#include "ui/quests_panel.h"
#include "ui/tutorial_arrow_block.h"

namespace by {

BY_COMPONENT(FirstTutorialController);

namespace {
constexpr double kPanelDelay = 0.2;
constexpr double kArrowDelay = 1.22;
constexpr double kDragHintDelay = 2;
constexpr double kMainBuildingDelay = 2;
constexpr double kArrowBlockDelay = 1;
constexpr double kCameraBackDelay = 0.3;
constexpr double kNextQuestDelay = 1;
}  // namespace

void FirstTutorialController::Start() {
  if (!questsController) questsController = World::Get().FindObjectOfType<QuestsController>(true);
  if (!questsPanel) questsPanel = World::Get().FindObjectOfType<QuestsPanel>(true);
  // When the tutorial is switched off nothing is subscribed or hidden, so the arrow and panel are
  // left as they are.
  if (NuvoroGameConfig::Remote().useFirstTutorial == 0 || !questsController) return;
  running_ = true;
  questsController->OnQuestCompleted.Subscribe(this, [this](BaseQuest& q) { OnQuestCompleted(q); });
  questsController->OnActiveQuestChanged.Subscribe(this, [this] { OnActiveQuestChanged(); });
  if (!startOnInGame) return;
  // The card and the arrow come in with the tutorial, not before.
  DeactivateArrow();
  state_ = InGameControllerBase::Follow(
      *this,
      [this](GameState s) {
        // The state can return to InGame later; started_ keeps the opening from running again.
        if (s == GameState::InGame && !started_) StartFirstTutorial();
      },
      true);
}

IDestinationArrow* FirstTutorialController::Arrow() const {
  // An arrow assigned to this component takes precedence over the quests controller's.
  if (destinationArrow) return destinationArrow->GetComponent<IDestinationArrow>();
  return questsController ? questsController->Arrow() : nullptr;
}

void FirstTutorialController::OnActiveQuestChanged() {
  BaseQuest* quest = questsController ? questsController->ActiveQuest() : nullptr;
  // Gives back the option that the opening routine switched off.
  if (quest && dynamic_cast<RecycleTrashQuest*>(quest) && questsPanel) questsPanel->AllowShowMeHow(true);
}

void FirstTutorialController::OnQuestCompleted(BaseQuest&) {
  // Only quest 0 of chain 0 leads on to the main building, and isTutorShowed lets that happen
  // once.
  if (!questsController || questsController->CurrentChainId() != 0 || questsController->CurrentQuestId() != 0 ||
      isTutorShowed)
    return;
  isTutorShowed = true;
  // Held back from here until BackToQuestsRoutine calls AllowNextQuest; every path between the two
  // must get there, or the panel is never released.
  if (questsPanel) questsPanel->IgnoreNextQuest();
  StartCoroutine(ShowMainBuildingRoutine());
}

Routine FirstTutorialController::ShowMainBuildingRoutine() {
  co_await WaitSeconds(kMainBuildingDelay);
  SetMainBuildingCamera(true);
  TraceTutorial("main_building_shown");
  co_await WaitSeconds(kArrowBlockDelay);
  // Without a block there is no hide event to wait for, so the sequence moves on by itself.
  if (!arrowBlock) {
    OnArrowBlockStartHide();
    co_return;
  }
  blockHide_ = arrowBlock->OnStartHide.Subscribe(this, [this] { OnArrowBlockStartHide(); });
  arrowBlock->Show();
}

void FirstTutorialController::OnArrowBlockStartHide() {
  // Dropped at once, so a later hide of the same block does not start the return again.
  blockHide_.Unsubscribe();
  TraceTutorial("main_building_closed");
  StartCoroutine(BackToQuestsRoutine());
}

Routine FirstTutorialController::BackToQuestsRoutine() {
  co_await WaitRealSeconds(kCameraBackDelay);
  SetMainBuildingCamera(false);
  co_await WaitRealSeconds(kNextQuestDelay);
  // The panel is released before the controller advances, so that it does not ignore the quest now
  // coming up.
  if (questsPanel) questsPanel->AllowNextQuest();
  if (questsController) questsController->GoToNextQuest();
}

void FirstTutorialController::SetMainBuildingCamera(bool on) {
  if (mainBuildingCamera) mainBuildingCamera->SetActive(on);
}

void FirstTutorialController::StartFirstTutorial() {
  started_ = true;
  if (!movement) {
    if (auto* unit = World::Get().FindObjectOfType<UserUnit>()) movement = unit->GetComponent<PlayerMovement>();
  }
  listenDragTutorial = true;
  // Update has to run to notice the first movement, after which it switches the component off
  // again.
  SetEnabled(true);
  StartCoroutine(OpeningRoutine());
}

Routine FirstTutorialController::OpeningRoutine() {
  // The waits add up: the panel comes at 0.2 s, the arrow at 1.42 s and the drag hint at 3.42 s.
  co_await WaitSeconds(kPanelDelay);
  if (questsPanel) {
    questsPanel->AllowShowMeHow(false);
    questsPanel->ShowForcefully();
  }
  co_await WaitSeconds(kArrowDelay);
  // The show must be forced, since DeactivateArrow may have left the arrow deaf to ordinary ones.
  if (IDestinationArrow* arrow = Arrow()) arrow->Show(true);
  co_await WaitSeconds(kDragHintDelay);
  // Tested only after the wait, so a player who has moved in the meantime gets no hint.
  if (skipDragTutorial || !dragBlock) co_return;
  dragBlock->Show();
  TraceTutorial("drag_hint_shown");
}

void FirstTutorialController::Update() {
  if (!listenDragTutorial || !movement || !movement->HasInput()) return;
  listenDragTutorial = false;
  skipDragTutorial = true;
  TraceTutorial("moved");
  SetEnabled(false);
}

void FirstTutorialController::DeactivateArrow() {
  if (IDestinationArrow* arrow = Arrow()) arrow->ForcefullyHide();
  if (questsPanel) questsPanel->HideForcefully();
}

}  // namespace by
