/*
 * Shows a localised hint with an optional finger: a coroutine waits, shows the finger for
 * fingerTime, then has HideFinger fade it and switch it off. A press on the quest block and Hide
 * take the same way out early, while OnDisable cuts straight to the off state.
 */
#include "ui/show_me_how_panel.h"

#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "ui/quest_visual_block.h"

namespace by {

BY_COMPONENT(ShowMeHowPanel);

namespace {
constexpr double kFingerDelay = 0.75;
constexpr float kFingerFadeSeconds = 0.5f;
}  // namespace

void ShowMeHowPanel::SetShowMeHowTutorial(const std::string& key, bool useFinger) {
  if (textMesh) textMesh->SetText(Sdk::Localize(key));
  Show();
  if (!useFinger) return;
  if (questBlock) {
    pressed_ = questBlock->OnPressed.Subscribe(this, [this] {
      pressed_.Unsubscribe();
      HideFinger();
    });
  }
  ShowFinger();
}

void ShowMeHowPanel::ShowFinger() {
  StopCoroutine(finger_);
  finger_ = StartCoroutine(FingerSequence());
}

Routine ShowMeHowPanel::FingerSequence() {
  // With the default fingerTime of 2, the finger appears after 0.75 s, starts fading at 2.75 s and
  // is off at 3.25 s.
  co_await WaitSeconds(kFingerDelay);
  if (!fingerObject) co_return;
  fingerFade_.Kill();
  // An earlier fade may have left the group transparent, so alpha is restored before the finger
  // appears.
  if (CanvasGroup* group = FingerGroup()) group->alpha = 1;
  fingerObject->SetActive(true);
  co_await WaitSeconds(fingerTime);
  HideFinger();
}

CanvasGroup* ShowMeHowPanel::FingerGroup() const {
  return fingerObject ? fingerObject->GetComponent<CanvasGroup>() : nullptr;
}

void ShowMeHowPanel::HideFinger() {
  // Stopping the sequence keeps a finger still in its delay from appearing after the hide.
  StopCoroutine(finger_);
  CanvasGroup* group = FingerGroup();
  if (!group) return SwitchFingerOff();
  Ref<CanvasGroup> g(group);
  Ref<ShowMeHowPanel> self(this);
  fingerFade_.Kill();
  fingerFade_ = Tween::Fade(
                    *g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0, kFingerFadeSeconds)
                    .OnComplete([self] {
                      if (self) self->SwitchFingerOff();
                    });
}

void ShowMeHowPanel::SwitchFingerOff() {
  if (fingerObject) fingerObject->SetActive(false);
}

void ShowMeHowPanel::Hide() {
  pressed_.Unsubscribe();
  HideFinger();
  if (selfAnimator) selfAnimator->SetTrigger("Hide");
  CanvasGroupPanel::Hide();
}

void ShowMeHowPanel::OnDisable() {
  StopCoroutine(finger_);
  fingerFade_.Kill();
  SwitchFingerOff();
}

}  // namespace by
