/*
 * Opens and closes the settings panel with one shared fade tween. Activate readies the contents
 * and input before fading in; Hide drops input at once, fades out and leaves the switching off to
 * Deactivate when the tween ends. isActive_ turns at the start of either call, so a click during a
 * fade reverses it instead of repeating it.
 */
#include "ui/settings_panel.h"

#include "platform/core/registry.h"
#include "ui/game_ui_controller.h"
#include "ui/privacy_policy_button.h"

namespace by {

BY_COMPONENT(SettingsPanel);

namespace {

// The rectangle takes the place of `origin`, under the same parent.
void MoveTo(RectTransform& rect, const RectTransform& origin) {
  // Anchors and position are relative to the parent, so the parent has to match before they are
  // copied.
  if (origin.transform().parent() != rect.transform().parent()) rect.transform().SetParent(origin.transform().parent(), false);
  rect.anchorMin = origin.anchorMin;
  rect.anchorMax = origin.anchorMax;
  rect.pivot = origin.pivot;
  rect.anchoredPosition = origin.anchoredPosition;
  rect.sizeDelta = origin.sizeDelta;
}

}  // namespace

void SettingsPanel::Activate() {
  if (settingsButtonTransform && originSettingsButtonTransform) MoveTo(*settingsButtonTransform, *originSettingsButtonTransform);
  gameObject().SetActive(true);
  isActive_ = true;
  if (settingsBlock) settingsBlock->Activate();
  // No dead button: the privacy policy shows once the deployment gave its address.
  if (auto* privacy = GetComponentInChildren<PrivacyPolicyButton>(true))
    privacy->gameObject().SetActive(!privacy->privacyPolicyUrl.empty());
  if (selfGroup) {
    selfGroup->interactable = true;
    selfGroup->blocksRaycasts = true;
  }
  FadeTo(1, nullptr);
  if (auto* receiver = Receiver()) {
    // The opposite sound is stopped first, so a quick reopening does not play both together.
    receiver->Stop(hideConfig);
    receiver->Play(appearConfig);
  }
}

void SettingsPanel::Hide() {
  isActive_ = false;
  if (auto* receiver = Receiver()) {
    receiver->Stop(appearConfig);
    receiver->Play(hideConfig);
  }
  if (selfGroup) {
    selfGroup->interactable = false;
    selfGroup->blocksRaycasts = false;
  }
  Ref<SettingsPanel> self(this);
  FadeTo(0, [self] {
    if (self) self->Deactivate();
  });
}

void SettingsPanel::Deactivate() {
  fade_.Kill();
  isActive_ = false;
  gameObject().SetActive(false);
  if (selfGroup) selfGroup->alpha = 0;
}

void SettingsPanel::OpenPrivacyPolicy() {
  if (auto* button = GetComponentInChildren<PrivacyPolicyButton>(true)) button->OpenPrivacyPolicy();
}

void SettingsPanel::FadeTo(float alpha, std::function<void()> onComplete) {
  // Ending the running fade also drops its completion: after a reopening midway through Hide, the
  // old Deactivate must not switch the panel off.
  fade_.Kill();
  if (!selfGroup) {
    // With no group to fade, the completion runs at once, so Hide still ends in Deactivate.
    if (onComplete) onComplete();
    return;
  }
  Ref<CanvasGroup> group = selfGroup;
  fade_ = Tween::Fade(*group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, fadeTime)
              .SetUpdate(true);
  if (onComplete) fade_.OnComplete(std::move(onComplete));
}

SoundEventReceiver* SettingsPanel::Receiver() const {
  if (soundReceiver) return soundReceiver.get();
  auto* ui = GameUIController::Instance();
  return ui ? ui->SoundReceiver() : nullptr;
}

}  // namespace by
