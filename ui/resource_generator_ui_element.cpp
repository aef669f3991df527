/*
 * Shows a generator's offer in one of three states and turns a press into a rewarded ad that adds
 * a batch. Initialize binds the generator and picks the first state, and the timer and room calls
 * then move between the states. State changes go through SetState, which keeps the stored state
 * and the visible group in step.
 */
#include "ui/resource_generator_ui_element.h"

#include <cmath>

#include "ads/rewarded_controller.h"
#include "core/game.h"
#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "production/resources_generator.h"

namespace by {

BY_COMPONENT(ResourceGeneratorUIElement);

std::string ResourceGeneratorUIElement::TimerText(float seconds) {
  const int m = static_cast<int>(seconds / 60);
  // Fractions are dropped: 125.7 seconds gives 2 and 5, shown as "02:05".
  const int s = static_cast<int>(std::fmod(seconds, 60.0f));
  return Fmt("{0:00}:{1:00}", m, s);
}

void ResourceGeneratorUIElement::Initialize(ResourcesGenerator& generator) {
  resourcesGenerator = &generator;
  SetState(generator.AbleAddThings() ? ShowState::ShowPlus : ShowState::ShowFull);
  if (plusText) plusText->SetText(Fmt("+{0}", generator.ItemsPerAsk()));
  if (iconImage) {
    const auto& kind = generator.ThingConfig();
    if (kind && !kind->Icon.empty()) iconImage->sprite = kind->Icon;
    else iconImage->gameObject().SetActive(false);
  }
}

void ResourceGeneratorUIElement::OnPressReward() {
  // Room is checked before the ad, so none is started for a generator that cannot take the batch.
  if (!resourcesGenerator || !resourcesGenerator->AbleAddThings() ||
      !Game::RewardedController().RewardReady(RewardType::GenerateResources)) {
    if (adsNotReadyAnimator) adsNotReadyAnimator->Play("Show", 0);
    return;
  }
  // The ad can outlast this element, so the callback holds its own reference to the generator and
  // checks it before adding.
  Ref<ResourcesGenerator> generator = resourcesGenerator;
  Game::RewardedController().ShowRewarded(RewardType::GenerateResources, [generator](bool watched) {
    if (watched && generator) generator->AddThings();
  });
}

void ResourceGeneratorUIElement::ShowDelay(float seconds) {
  // The text is set before the group appears, so an old time is not shown.
  UpdateTimer(seconds);
  SetState(ShowState::ShowTimer);
}

void ResourceGeneratorUIElement::UpdateTimer(float seconds) {
  if (timerText) timerText->SetText(TimerText(seconds));
}

void ResourceGeneratorUIElement::ProceedAfterTimer() {
  SetState(resourcesGenerator && resourcesGenerator->AbleAddThings() ? ShowState::ShowPlus : ShowState::ShowFull);
}

void ResourceGeneratorUIElement::ProceedAbleGetThing() {
  // Only a full offer changes here; a running timer is left to end through ProceedAfterTimer.
  if (currentState == ShowState::ShowFull) SetState(ShowState::ShowPlus);
}

void ResourceGeneratorUIElement::Show() {
  if (mineGroup) mineGroup->Show();
}

void ResourceGeneratorUIElement::Hide() {
  if (mineGroup) mineGroup->Hide();
}

void ResourceGeneratorUIElement::HideImmediatelly() {
  if (mineGroup) mineGroup->Deactivate();
}

void ResourceGeneratorUIElement::SetState(ShowState state) {
  currentState = state;
  if (plusGroup) plusGroup->SetActive(state == ShowState::ShowPlus);
  if (timerGroup) timerGroup->SetActive(state == ShowState::ShowTimer);
  if (fullGroup) fullGroup->SetActive(state == ShowState::ShowFull);
}

}  // namespace by
