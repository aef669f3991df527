/*
 * Runs one offer through a wait, an open phase and a shrinking exit. Activate stores the config
 * and starts the wait; Update counts it down, opens the trigger and then spends the life time. A
 * character stepping in is remembered in aspectsContainer and is shown the reward element, whose
 * callback reaches Grant. Grant, expiry and a character who already has the aspect all end in
 * Deactivate.
 */
#include "production/enchanted_tools_offer_object.h"

#include "aspects/character_aspects_controller.h"
#include "platform/anim/tween.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/sdk/sdk.h"
#include "production/building_hooks.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {

BY_COMPONENT(EnchantedToolsOfferObject);

namespace {
CharacterAspectsController* AspectsOf(const Collider* c) {
  return c ? c->gameObject().GetComponent<CharacterAspectsController>() : nullptr;
}
}  // namespace

void EnchantedToolsOfferObject::Awake() {
  if (!selfCollider) selfCollider = gameObject().GetComponent<Collider>();
}

void EnchantedToolsOfferObject::Activate(std::shared_ptr<const EnchantedToolsAspectConfig> offered) {
  if (selfCollider) selfCollider->SetEnabled(false);
  isActive = false;
  nextDelayToShowPopup = delayToShowPopup;
  config = std::move(offered);
  lifeTime = config ? config->LifeTime : 0;
  gameObject().SetActive(true);
  if (!flowingUIElement)
    if (auto* panel = FindObjectOfType<IObjectInfosPanel>(true))
      if (GameObject* made = panel->AddElement(flowingPrefab, &transform(), true))
        flowingUIElement = made->GetComponentInChildren<RewardedFlowingUIElement>(true);
  if (flowingUIElement) {
    Ref<EnchantedToolsOfferObject> self(this);
    flowingUIElement->Initialize(Sdk::Localize("X2_E_DROP"), RewardType::EnchantedTool, [self] {
      if (self) self->Grant();
    });
    flowingUIElement->Deactivate();
  }
}

void EnchantedToolsOfferObject::Update() {
  // Life time isn't spent during the wait: a delay of 1 and a life time of 30 keep the offer for
  // about 31 seconds.
  if (!isActive) {
    if (!config) return;
    nextDelayToShowPopup -= Time::deltaTime();
    if (nextDelayToShowPopup > 0) return;
    isActive = true;
    if (selfCollider) selfCollider->SetEnabled(true);
    return;
  }
  lifeTime -= Time::deltaTime();
  if (lifeTime <= 0) Deactivate();
}

void EnchantedToolsOfferObject::OnTriggerEnter(Collider* other) {
  CharacterAspectsController* aspects = AspectsOf(other);
  if (!isActive || !aspects) return;
  aspectsContainer = aspects;
  if (aspects->HasAspectOfType(AspectType::EnchantedTools)) {
    Deactivate();
    return;
  }
  if (flowingUIElement) flowingUIElement->Show();
}

void EnchantedToolsOfferObject::OnTriggerExit(Collider* other) {
  // AspectsOf gives null for a collider without aspects, which would equal an empty
  // aspectsContainer, hence the check before comparing.
  if (flowingUIElement && aspectsContainer && AspectsOf(other) == aspectsContainer.get()) flowingUIElement->Hide();
}

void EnchantedToolsOfferObject::Grant() {
  // Falls back to the player when the remembered character is gone or none has stepped in.
  if (auto* aspects = aspectsContainer ? aspectsContainer.get() : CharacterAspectsController::OfPlayer())
    aspects->AddAspect(AspectType::EnchantedTools, true);
  Deactivate();
}

void EnchantedToolsOfferObject::Deactivate() {
  if (selfCollider) selfCollider->SetEnabled(false);
  isActive = false;
  // Without a config Update stays idle, so the wait can't run again while the object shrinks.
  config.reset();
  if (flowingUIElement) flowingUIElement->Deactivate();
  Ref<EnchantedToolsOfferObject> self(this);
  // The object may be destroyed during the half second, so the callback checks a Ref instead of
  // using this.
  Tween::Scale(transform(), Vec3{0}, 0.5f).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

}  // namespace by
