/*
 * Drives a counter anchored over the character from the backpack's add and remove events. Each
 * event rewrites the texts and restarts a countdown, which LateUpdate runs down before it starts
 * the fade out. A forced hide blocks Show until ShowForcefully lifts it.
 */
#include "ui/back_pack_panel.h"

#include "core/user_unit.h"
#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/world_anchor.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(BackPackPanel);

// Integer division makes the rise go in steps: 28 to 36 things give 0, 37 give one row (0.52) and
// 46 give two (1.04).
float BackPackPanel::RaiseFor(int count) {
  return count > 27 ? static_cast<float>((count - 28) / 9) * kRaisePerRow : 0;
}

void BackPackPanel::Start() {
  if (selfCanvas) selfCanvas->alpha = 0;
  auto* user = FindObjectOfType<UserUnit>();
  backPack_ = user ? user->GetComponent<BackPackController>() : nullptr;
  if (!backPack_) return;
  // The UI phase keeps it over the character once the cameras have moved.
  anchor_ = GetOrAddComponent<WorldAnchor>(&gameObject());
  anchor_->target = &backPack_->gameObject();
  added_ = backPack_->OnThingAdded.Subscribe(this, [this](const ThingPtr&) {
    UpdateTexts();
    Show();
  });
  removed_ = backPack_->OnThingRemoved.Subscribe(this, [this](const ThingPtr&) {
    UpdateTexts();
    if (showOnRemove) Show();
  });
  UpdateTexts();
}

void BackPackPanel::OnDestroy() {
  added_.Unsubscribe();
  removed_.Unsubscribe();
}

void BackPackPanel::UpdateTexts() {
  if (!backPack_) return;
  int count = backPack_->Count();
  if (inCountText) inCountText->SetText(Fmt("{0}/", count));
  // The remembered maximum starts at -1, so the first call writes the text and later ones only
  // after a change.
  if (backPack_->MaxThingsCount() != lastMaxThingsCount_) {
    lastMaxThingsCount_ = backPack_->MaxThingsCount();
    if (maxCountText) maxCountText->SetText(Fmt("{0}", lastMaxThingsCount_));
  }
  timeToHide_ = delayToHide;
  if (anchor_) anchor_->worldOffset = Vec3(0, kHeightOverPlayer + RaiseFor(count), 0);
}

void BackPackPanel::Show() {
  if (forcefullyHidden_) return;
  // Over the boards of the sites the character stands by, which came into the panel after it.
  transform().SetAsLastSibling();
  timeToHide_ = delayToHide;
  fade_.Kill();
  // The time shrinks with what is left to fade: from alpha 0.4 an appearingTime of 0.5 gives 0.3
  // seconds.
  if (Alpha() < 1) FadeTo(1, (1 - Alpha()) * appearingTime);
}

void BackPackPanel::Hide() {
  // A negative countdown means idle, and LateUpdate skips it.
  timeToHide_ = -1;
  fade_.Kill();
  if (Alpha() > 0) FadeTo(0, Alpha() * appearingTime);
}

void BackPackPanel::ShowForcefully() {
  forcefullyHidden_ = false;
  if (backPack_ && backPack_->Count() > 0) Show();
}

void BackPackPanel::HideForcefully() {
  forcefullyHidden_ = true;
  Hide();
}

void BackPackPanel::LateUpdate() {
  // The countdown stands still while the backpack is full, which keeps the counter in view.
  if (forcefullyHidden_ || timeToHide_ < 0 || !backPack_ || backPack_->IsFull()) return;
  timeToHide_ -= Time::deltaTime();
  if (timeToHide_ <= 0) Hide();
}

void BackPackPanel::FadeTo(float alpha, float seconds) {
  if (!selfCanvas) return;
  Ref<CanvasGroup> group = selfCanvas;
  fade_ = Tween::Fade(
      *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, seconds);
}

}  // namespace by
