/*
 * Hides the backpack offer until its countdown ends, then lets the player's collider open the
 * panel or the floating button. Awake finds the player's aspects and prepares the button, Start
 * switches the object off if the offer can't be used, and Update counts down to Appear. Taking the
 * offer isn't handled where it is shown: the boost arrives through OnAspectAdded, which removes
 * the offer whatever granted it.
 */
#include "aspects/back_pack_spawner.h"

#include "ads/ads_bonus_behaviour_controller.h"
#include "ads/rewarded_controller.h"
#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "core/user_unit.h"
#include "platform/anim/tween.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/sdk/sdk.h"
#include "production/building_hooks.h"
#include "quests/quests_controller.h"
#include "ui/ads_item_panel.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {

BY_COMPONENT(BackPackSpawner);

namespace {
constexpr float kGrowSeconds = 0.5f;
bool IsPlayer(const Collider* c) { return c && c->gameObject().GetComponent<UserUnit>(); }
}  // namespace

void BackPackSpawner::Awake() {
  if (!selfCollider) selfCollider = gameObject().GetComponent<Collider>();
  if (selfCollider) selfCollider->SetEnabled(false);
  if (selfAnimator) selfAnimator->SetEnabled(false);
  if (visualTransform) visualTransform->SetActive(false);
  aspectsContainer = CharacterAspectsController::OfPlayer();
  if (!aspectsContainer) return;
  // Before the offer has appeared there is nothing to shrink, so the object is switched off at
  // once; Update then no longer counts down.
  aspectsContainer->OnAspectAdded.Subscribe(this, [this](BaseAspect& aspect) {
    if (aspect.AspectType() != AspectType::Backpack) return;
    if (flowingUIElement) flowingUIElement->Deactivate();
    if (isActive) RemoveOffer();
    else gameObject().SetActive(false);
  });
  if (auto* panel = FindObjectOfType<IObjectInfosPanel>(true))
    if (GameObject* made = panel->AddElement(flowingPrefab, &transform(), true))
      flowingUIElement = made->GetComponentInChildren<RewardedFlowingUIElement>(true);
  if (flowingUIElement) {
    Ref<CharacterAspectsController> aspects = aspectsContainer;
    flowingUIElement->Initialize(Sdk::Localize("X2_E_SIZE"), RewardType::BackPack, [aspects] {
      if (aspects) aspects->AddAspect(AspectType::Backpack, true);
    });
    flowingUIElement->Deactivate();
  }
  // The last-chain rule holds only while the remote settings do not say to ignore it.
  useOnlyOnLastChain = useOnlyOnLastChain && !Game::RewardedController().Info().IgnoreLastChainBehaviour;
  if (useOnlyOnLastChain) questsController = FindObjectOfType<QuestsController>();
}

void BackPackSpawner::Start() {
  adsPanel = FindObjectOfType<AdsItemPanel>(true);
  // A missing aspects container also ends here, since Awake returned early and left the button
  // unset.
  if (!aspectsContainer || !Game::AdsBonusBehaviourController().RemoteData().UseInGameElements ||
      !Game::RewardedController().RewardAvaileable(RewardType::BackPack) ||
      aspectsContainer->HasAspectOfType(AspectType::Backpack))
    gameObject().SetActive(false);
}

bool BackPackSpawner::OnLastChain() const {
  if (!useOnlyOnLastChain) return true;
  // Chain ids count from 0: with 4 chains the rule holds from id 3 on. Without a quests controller
  // the offer stays hidden.
  return questsController &&
         questsController->CurrentChainId() >= static_cast<int>(questsController->QuestChains().size()) - 1;
}

void BackPackSpawner::Update() {
  if (isActive) return;
  // The timer runs on below zero while the last chain is awaited, so the offer then appears
  // without a further delay.
  timeToAppear -= Time::deltaTime();
  if (timeToAppear < 0 && OnLastChain()) Appear();
}

void BackPackSpawner::Appear() {
  if (selfCollider) selfCollider->SetEnabled(true);
  if (selfAnimator) selfAnimator->SetEnabled(true);
  if (visualTransform) {
    visualTransform->SetActive(true);
    visualTransform->transform().SetLocalScale(Vec3{0});
    Tween::Scale(visualTransform->transform(), Vec3{1}, kGrowSeconds);
  }
  isActive = true;
}

void BackPackSpawner::RemoveOffer() {
  // Off before the shrinking starts, so the player can't trigger the offer during that half
  // second.
  if (selfCollider) selfCollider->SetEnabled(false);
  // The tween may finish after this component is gone, so the callback tests a Ref instead of
  // using this.
  Ref<BackPackSpawner> self(this);
  auto off = [self] {
    if (self) self->gameObject().SetActive(false);
  };
  if (!visualTransform) {
    off();
    return;
  }
  Tween::Scale(visualTransform->transform(), Vec3{0}, kGrowSeconds).OnComplete(off);
}

void BackPackSpawner::OnTriggerEnter(Collider* other) {
  if (!IsPlayer(other) || !aspectsContainer) return;
  if (adsPanel && adsPanel->IsActive()) return;
  if (aspectsContainer->HasAspectOfType(AspectType::Backpack)) {
    RemoveOffer();
    return;
  }
  // Without a panel firstTrigger stays true and each visit falls through to the button.
  if (firstTrigger && adsPanel) {
    firstTrigger = false;
    ShowPanel();
    return;
  }
  if (flowingUIElement) flowingUIElement->Show();
}

void BackPackSpawner::ShowPanel() {
  // Both subscriptions last for one showing: hiding or taking releases the pair, so later uses of
  // the panel don't reach this offer.
  panelHides_ = adsPanel->OnStartHide.Subscribe(this, [this] { ReleasePanel(); });
  // The granted boost has already removed the offer (OnAspectAdded).
  panelTaken_ = adsPanel->OnTaken.Subscribe(this, [this] {
    ReleasePanel();
    if (flowingUIElement) flowingUIElement->Hide();
  });
  adsPanel->SetAdsInfo(config, aspectsContainer.get(), RewardType::BackPack);
  adsPanel->Show();
}

void BackPackSpawner::ReleasePanel() {
  panelTaken_.Unsubscribe();
  panelHides_.Unsubscribe();
}

void BackPackSpawner::OnTriggerExit(Collider* other) {
  if (IsPlayer(other) && flowingUIElement) flowingUIElement->Hide();
}

}  // namespace by
