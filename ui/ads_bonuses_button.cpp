/*
 * Links a button to one kind of boost: Initialize picks the matching visual and follows the
 * controller's added and removed events, and ShowAds requests the advertisement. A watched
 * advertisement adds the boost to the controller, whose event then comes back here and raises
 * OnActivated.
 */
#include "ui/ads_bonuses_button.h"

#include "ads/rewarded_controller.h"
#include "aspects/aspect_reward.h"
#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "platform/core/registry.h"
#include "platform/sdk/sdk.h"

namespace by {

BY_COMPONENT(AdsBonusesButton);

void AdsBonusesButton::Initialize(CharacterAspectsController& controller) {
  aspectsController = &controller;
  for (auto& visual : visuals) {
    const bool mine = visual.AspectType == aspectType;
    if (visual.ActiveObject) visual.ActiveObject->SetActive(mine);
    if (mine && textMesh) textMesh->SetText(Sdk::Localize(visual.Text));
  }
  controller.OnAspectAdded.Subscribe(this, [this](BaseAspect& aspect) {
    if (aspect.AspectType() != aspectType) return;
    activeAspect = &aspect;
    OnActivated.SafeInvoke(*this);
  });
  controller.OnAspectRemoved.Subscribe(this, [this](BaseAspect& aspect) {
    if (aspect.AspectType() == aspectType) activeAspect = nullptr;
  });
  // A boost already running is reported during this call, so listeners must subscribe to
  // OnActivated before Initialize.
  if (BaseAspect* running = controller.GetAspectOfType(aspectType)) {
    activeAspect = running;
    OnActivated.SafeInvoke(*this);
  }
}

void AdsBonusesButton::ShowAds() {
  if (activeAspect && !activeAspect->IsFinished()) return;
  const RewardType reward = AspectTypeToReward(aspectType);
  if (!Game::RewardedController().RewardReady(reward)) return;
  // The callback keeps copies instead of the button, so the grant does not depend on the button
  // still existing.
  Ref<CharacterAspectsController> aspects = aspectsController;
  const by::AspectType type = aspectType;
  Game::RewardedController().ShowRewarded(reward, [aspects, type](bool watched) {
    if (watched && aspects) aspects->AddAspect(type, true);
  });
}

}  // namespace by
