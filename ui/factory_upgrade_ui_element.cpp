/*
 * Switches one offer between its plus group and its timer group, and passes presses on to the
 * module given to Initialize. SetState turns on exactly one of the two groups, while mineGroup
 * shows or hides the whole, so Show and Hide leave the chosen state alone. HideAll turns both
 * groups off without touching currentState, and it takes a later SetState to bring one of them
 * back.
 */
#include "ui/factory_upgrade_ui_element.h"

#include "ads/advertesiment_module.h"
#include "core/reward_type.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"
#include "ui/resource_generator_ui_element.h"
#include "ui/rewarded_offer.h"

namespace by {

BY_COMPONENT(FactoryUpgradeUIElement);

void FactoryUpgradeUIElement::Initialize(AdvertesimentModule& module) {
  advertisementModule = &module;
  SetState(module.BonusActive() ? ShowState::ShowTimer : ShowState::ShowPlus);
  if (plusText) plusText->SetText(Sdk::Localize("MEGA_E_SPEED"));
}

void FactoryUpgradeUIElement::OnPressReward() {
  // The not-ready animation plays when the module returns false, and also when no module is
  // attached, as after Detach.
  if (advertisementModule && advertisementModule->OnPressReward()) return;
  if (adsNotReadyAnimator) adsNotReadyAnimator->Play("Show", 0);
}

void FactoryUpgradeUIElement::ShowDelay(float seconds) {
  UpdateTimer(seconds);
  SetState(ShowState::ShowTimer);
}

void FactoryUpgradeUIElement::UpdateTimer(float seconds) {
  if (timerText) timerText->SetText(ResourceGeneratorUIElement::TimerText(seconds));
}

void FactoryUpgradeUIElement::ProceedAfterTimer() { SetState(ShowState::ShowPlus); }

void FactoryUpgradeUIElement::Show() {
  if (mineGroup) mineGroup->Show();
  RewardedOffer::ReportOffer(RewardType::UpgradeFactory);
}

void FactoryUpgradeUIElement::Hide() {
  if (mineGroup) mineGroup->Hide();
}

void FactoryUpgradeUIElement::HideAll() {
  if (plusGroup) plusGroup->SetActive(false);
  if (timerGroup) timerGroup->SetActive(false);
  // The whole offer fades out and then switches off.
  Hide();
}

void FactoryUpgradeUIElement::HideImmediatelly() {
  if (mineGroup) mineGroup->Deactivate();
}

void FactoryUpgradeUIElement::SetState(ShowState state) {
  currentState = state;
  if (plusGroup) plusGroup->SetActive(state == ShowState::ShowPlus);
  if (timerGroup) timerGroup->SetActive(state == ShowState::ShowTimer);
}

}  // namespace by
