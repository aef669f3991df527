/*
 * Shows one area's income and passes taps on. Initialize must come before FingerCheck, which gives
 * up without a controller; Update then reads the controller afresh each frame. Claiming is left to
 * the subscriber of OnClickOpen.
 */
#include "worldmap/ui_map_biom_income_button.h"

#include "platform/core/format.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "worldmap/map_biom_income_controller.h"
#include "worldmap/money_texts.h"

namespace by {

void UiMapBiomIncomeButton::Initialize(MapBiomIncomeController& controller) {
  controller_ = &controller;
  if (!button) button = gameObject().GetComponent<Button>();
  if (button) click_ = button->onClick.AddListener(this, [this] { Click(); });
  controller.SetButton(this);
}

Routine UiMapBiomIncomeButton::FingerCheck() {
  co_await NextFrame();
  MapBiomIncomeController* controller = controller_.get();
  if (PlayerPrefs::HasKey(kFingerShownKey) || !fingerTemplate || !controller || finger_) co_return;
  // The gap between the two thresholds keeps the finger from flickering: it comes above 0.1 and
  // stays until progress falls below 0.05.
  if (controller->CurrentProgress() > kFingerFrom) finger_ = Instantiate(fingerTemplate, &transform());
}

void UiMapBiomIncomeButton::Update() {
  MapBiomIncomeController* controller = controller_.get();
  if (!controller) return;
  if (amountText) amountText->SetText(AmountText(controller->CurrentMoneyForAdd(1), controller->MaxMoney()));
  if (revenueText) revenueText->SetText(RateText(controller->GetMoneyForSpan(60)));
  if (progress) progress->fillAmount = controller->CurrentProgress();
  if (finger_ && controller->CurrentProgress() < kFingerUntil) {
    // The shown key is not written here, so a finger that leaves because the area was emptied some
    // other way may come again.
    Destroy(finger_.get());
    finger_ = nullptr;
  }
}

void UiMapBiomIncomeButton::Click() {
  OnClickOpen.SafeInvoke(*this);
  if (!finger_) return;
  Destroy(finger_.get());
  finger_ = nullptr;
  // Tapping while the finger is there marks the hint as learnt, and FingerCheck stops at this key
  // from then on.
  PlayerPrefs::SetInt(kFingerShownKey, 1);
  PlayerPrefs::Save();
}

BY_COMPONENT(UiMapBiomIncomeButton);

}  // namespace by
