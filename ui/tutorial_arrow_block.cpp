/*
 * Holds the continue button back with a countdown: Awake hides it, Update counts
 * delayToShowNoThanks down and fades it in, and OnPressContinue ignores presses until then.
 * Showing the block again does not restart the countdown.
 */
#include "ui/tutorial_arrow_block.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"

namespace by {

BY_COMPONENT(TutorialArrowBlock);

namespace {
constexpr float kNoThanksFadeSeconds = 0.5f;
}

void TutorialArrowBlock::Awake() {
  if (!noThanksGroup) return;
  noThanksGroup->alpha = 0;
  noThanksGroup->interactable = false;
  noThanksGroup->blocksRaycasts = false;
}

void TutorialArrowBlock::Update() {
  if (delayToShowNoThanks <= 0) return;
  delayToShowNoThanks -= static_cast<float>(Time::deltaTime());
  if (delayToShowNoThanks > 0 || !noThanksGroup) return;
  Ref<CanvasGroup> group = noThanksGroup;
  // Input opens as the fade starts, matching ContinueAllowed, which is already true here.
  group->interactable = true;
  group->blocksRaycasts = true;
  noThanksFade_ = Tween::Fade(
      *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, kNoThanksFadeSeconds);
}

void TutorialArrowBlock::Show() {
  CanvasGroupPanel::Show();
  isActive = true;
}

void TutorialArrowBlock::OnPressContinue() {
  if (delayToShowNoThanks > 0 || !isActive) return;
  // Cleared before Hide, so a second press does not raise OnStartHide again.
  isActive = false;
  Hide();
}

void TutorialArrowBlock::Hide() {
  CanvasGroupPanel::Hide();
  OnStartHide.SafeInvoke();
}

}  // namespace by
