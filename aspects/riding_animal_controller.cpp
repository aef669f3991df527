/*
 * Runs the cycle of a pig that offers a ride: it waits at home, walks to the player, makes the
 * offer and walks back if no ride is taken. activeState holds the step of the cycle, while
 * PigAnimal keeps its own state for moving. Update runs the two timers; the pig's arrival, the
 * hiding of the panel and the aspect events bring the other changes. Nothing sets activeState back
 * to Idle, so the pig makes the trip to the player once, and later rides are offered at its home.
 */
#include "aspects/riding_animal_controller.h"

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
#include "ui/ads_item_panel.h"
#include "ui/rewarded_flowing_ui_element.h"

namespace by {

BY_COMPONENT(RidingAnimalController);

namespace {
constexpr float kPigGrowSeconds = 0.5f;
constexpr float kGlideHomeSeconds = 2;
constexpr float kPanelBusyRetrySeconds = 3;
bool IsPlayersCollider(const Collider* c) { return c && c->gameObject().GetComponent<UserUnit>(); }
}  // namespace

void RidingAnimalController::Start() {
  // Without the reward, the pig or the config there is nothing to offer, so the whole object is
  // switched off.
  if (!Game::RewardedController().RewardAvaileable(RewardType::PigMount) || !pigAnimal || !config) {
    gameObject().SetActive(false);
    return;
  }
  // Taken out of this object's hierarchy, the pig walks on its own while this object stays as the
  // place it returns to.
  pigAnimal->transform().SetParent(nullptr, true);
  adsPanel = FindObjectOfType<AdsItemPanel>(true);
  aspectsContainer = CharacterAspectsController::OfPlayer();
  if (!aspectsContainer) return;
  characterTransform = &aspectsContainer->gameObject();
  aspectsContainer->OnAspectAdded.Subscribe(this, [this](BaseAspect& a) {
    if (a.AspectType() == AspectType::RidingAnimal) OnRidingStarted();
  });
  aspectsContainer->OnAspectRemoved.Subscribe(this, [this](BaseAspect& a) {
    if (a.AspectType() == AspectType::RidingAnimal) OnRidingEnded();
  });
  timeToAppear = config->TimeOutToAppear;
  pigAnimal->gameObject().SetActive(false);
  pigAnimal->OnArriveTarget.Subscribe(this, [this] { OnArrive(); });
  // A ride restored before this point raised its event too early for the subscription above, so it
  // is checked for here. The pig stays hidden until OnRidingEnded shows it.
  if (aspectsContainer->HasAspectOfType(AspectType::RidingAnimal)) activeState = PigAnimal::PigState::Chill;
  if (auto* panel = FindObjectOfType<IObjectInfosPanel>(true))
    if (GameObject* made = panel->AddElement(flowingPrefab, &pigAnimal->transform(), true))
      rideUIElement = made->GetComponentInChildren<RewardedFlowingUIElement>(true);
  if (rideUIElement) {
    // The button may call back after this component is gone, so it gets a Ref to test and not a
    // bare pointer.
    Ref<RidingAnimalController> self(this);
    rideUIElement->Initialize(Sdk::Localize("MEGA_E_SPEED"), RewardType::PigMount, [self] {
      if (self) self->AddRidingAspect();
    });
    rideUIElement->Deactivate();
  }
}

bool RidingAnimalController::AbleShowAds() const {
  return aspectsContainer && !aspectsContainer->HasAspectOfType(AspectType::RidingAnimal);
}

void RidingAnimalController::AddRidingAspect() {
  // Saved at once, so the ride is not left to the next autosave. A newly added ride comes back
  // here as OnRidingStarted through the controller's event.
  if (aspectsContainer) aspectsContainer->AddAspect(AspectType::RidingAnimal, true);
}

// Puts the pig at home with zero scale and grows it to full size in half a second; the callback,
// if given, runs when it is fully grown.
void RidingAnimalController::ShowPig(std::function<void()> then) {
  GameObject& pig = pigAnimal->gameObject();
  pig.transform().SetPosition(transform().position());
  pig.SetActive(true);
  pig.transform().SetLocalScale(Vec3{0});
  Tween grow = Tween::Scale(pig.transform(), Vec3{1}, kPigGrowSeconds);
  if (then) grow.OnComplete(std::move(then));
}

void RidingAnimalController::Update() {
  if (!aspectsContainer || !pigAnimal) return;
  if (activeState == PigAnimal::PigState::Idle) {
    timeToAppear -= Time::deltaTime();
    if (timeToAppear > 0) return;
    // Set before the pig has grown, so that the next frames do not start another appearance. The
    // walk itself begins in the callback, which tests its references again because half a second
    // has passed.
    activeState = PigAnimal::PigState::MoveToPlayer;
    Ref<RidingAnimalController> self(this);
    ShowPig([self] {
      if (self && self->characterTransform && self->pigAnimal)
        self->pigAnimal->AskArriwePlayer(self->characterTransform->transform());
    });
    return;
  }
  // An additiveRunTime of zero means that no wait is running. OnArrive or OnPanelStartHide sets
  // it, to 5 seconds by default, and the walk home begins when it runs out.
  if (activeState != PigAnimal::PigState::MoveToPlayer || additiveRunTime <= 0) return;
  additiveRunTime -= Time::deltaTime();
  if (additiveRunTime > 0) return;
  // OnArrive reads this state to tell the arrival at home from the one at the player.
  activeState = PigAnimal::PigState::ReturnToDirt;
  if (rideUIElement) rideUIElement->Hide();
  pigAnimal->AskReturnHome(transform());
}

void RidingAnimalController::OnArrive() {
  if (activeState == PigAnimal::PigState::ReturnToDirt) {
    pigAnimal->SetPigState(PigAnimal::PigState::Chill);
    activeState = PigAnimal::PigState::Chill;
    // The pig reports home from up to about 0.45 units away, and in Chill it no longer walks, so
    // the tween covers the rest.
    Tween::Move(pigAnimal->transform(), transform().position(), kGlideHomeSeconds);
    return;
  }
  if (activeState != PigAnimal::PigState::MoveToPlayer) return;
  if (adsPanel) {
    // No wait is started here: with the panel, the pig's last seconds begin when the panel starts
    // to hide.
    StartCoroutine(OfferRide());
    return;
  }
  // Without the offer panel the ride is offered from the button while the pig stays a few seconds.
  if (rideUIElement && AbleShowAds()) rideUIElement->Show();
  additiveRunTime = timeToAdditiveRun;
}

// Beside the player: the full offer, once no other offer is on the screen.
Routine RidingAnimalController::OfferRide() {
  while (adsPanel && adsPanel->IsActive()) co_await WaitRealSeconds(kPanelBusyRetrySeconds);
  // Checked after the wait, during which the panel may have gone or the player may have got a
  // ride.
  if (!adsPanel || !AbleShowAds()) co_return;
  // Other offers use the same panel, so the subscription is made for this showing only and
  // OnPanelStartHide drops it.
  panelHides_ = adsPanel->OnStartHide.Subscribe(this, [this] { OnPanelStartHide(); });
  adsPanel->SetAdsInfo(config, aspectsContainer.get(), RewardType::PigMount);
  adsPanel->Show();
}

// Left without a ride, the pig stays a few seconds more and then walks home.
void RidingAnimalController::OnPanelStartHide() {
  panelHides_.Unsubscribe();
  // If a ride has begun by now, OnRidingStarted has moved the state to Chill, and no walk home is
  // timed.
  if (activeState == PigAnimal::PigState::MoveToPlayer) additiveRunTime = timeToAdditiveRun;
}

// The button answers to the player's approach only while the pig rests at home, and not during a
// ride.
void RidingAnimalController::OnTriggerEnter(Collider* other) {
  if (activeState == PigAnimal::PigState::Chill && IsPlayersCollider(other) && AbleShowAds() && rideUIElement)
    rideUIElement->Show();
}

void RidingAnimalController::OnTriggerExit(Collider* other) {
  if (activeState == PigAnimal::PigState::Chill && IsPlayersCollider(other) && rideUIElement) rideUIElement->Hide();
}

void RidingAnimalController::OnRidingStarted() {
  activeState = PigAnimal::PigState::Chill;
  if (pigAnimal) {
    // Idle stops a walk in progress. It also makes the Chill set in OnRidingEnded a real change,
    // which SetPigState needs to fire the animator's trigger.
    pigAnimal->SetPigState(PigAnimal::PigState::Idle);
    pigAnimal->gameObject().SetActive(false);
  }
  if (rideUIElement) rideUIElement->Deactivate();
  // Update acts only in Idle and MoveToPlayer, and neither comes back after a ride has started.
  SetEnabled(false);
}

void RidingAnimalController::OnRidingEnded() {
  activeState = PigAnimal::PigState::Chill;
  if (!pigAnimal || pigAnimal->gameObject().activeSelf()) return;
  // No callback is passed: the pig only grows at home and waits there for the player to come near.
  ShowPig(nullptr);
  pigAnimal->SetPigState(PigAnimal::PigState::Chill);
}

}  // namespace by
