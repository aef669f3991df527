/*
 * Runs a pile of things that grows in batches and shrinks as units in the collection zone take
 * from it. Update calls Tick about every proceedDelay; Tick counts down nextAskTime, then hands
 * out at most one thing per taker. AddThings starts the coroutine that fills the pile and sets
 * nextAskTime after the first thing. The order of `things` gives each thing its cell, and only the
 * top one is ever taken. The offer element and the sample visual follow the pile's size and the
 * cooldown.
 */
#include "production/resources_generator.h"

#include <algorithm>
#include <limits>

#include "ads/rewarded_controller.h"
#include "core/game.h"
#include "core/save_records.h"
#include "core/saves_controller.h"
#include "core/user_unit.h"
#include "platform/anim/tween.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "production/building_hooks.h"
#include "production/resource_generator_element.h"
#include "things/back_pack_controller.h"
#include "things/on_trigger_observer.h"
#include "things/scene_lookup.h"
#include "things/thing_position_helper.h"
#include "things/things_position_manager.h"
#include "ui/rewarded_offer.h"

namespace by {

BY_COMPONENT(ResourcesGenerator);

namespace {
bool IsPlayer(const Collider* c) { return c && c->gameObject().GetComponent<UserUnit>(); }
}  // namespace

void ResourcesGenerator::Awake() {
  SavableObjectBase::Awake();
  // A unit is listed once in `takers` however many enter events it causes. The exit handler also
  // sweeps out references whose backpack is gone.
  if (auto* observer = processingTrigger ? processingTrigger->GetComponent<OnTriggerObserver>() : nullptr) {
    observer->OnEnter.Subscribe(this, [this](OnTriggerObserver*, Collider* c) {
      auto* backpack = BackPackController::Of(c);
      if (!backpack) return;
      for (auto& t : takers)
        if (t.get() == backpack) return;
      takers.emplace_back(backpack);
    });
    observer->OnExit.Subscribe(this, [this](OnTriggerObserver*, Collider* c) {
      auto* backpack = BackPackController::Of(c);
      std::erase_if(takers, [backpack](const Ref<BackPackController>& t) { return !t || t.get() == backpack; });
    });
  }
  if (thingConfig && visualExampleTransform) {
    Transform& at = visualExampleTransform->transform();
    exampleVisual = thingConfig->CrateOne(at.position(), at.rotation());
    exampleVisual->SetParent(&at);
    // Hidden until UpdateExample finds the pile empty and no cooldown running.
    if (exampleVisual->Visual()) exampleVisual->Visual()->SetActive(false);
  }
}

void ResourcesGenerator::Start() {
  SavableObjectBase::Start();
  // With no reward to offer, the whole object is switched off before any offer element is made.
  if (!Game::RewardedController().RewardAvaileable(RewardType::GenerateResources)) {
    gameObject().SetActive(false);
    return;
  }
  if (auto* panel = FindObjectOfType<IObjectInfosPanel>(true)) {
    Transform* target = targetTransform ? &targetTransform->transform() : &transform();
    uiInfoObject_ = panel->AddElement(uiPrefab, target, true);
    // A raw pointer to a component under uiInfoObject_, so later uses test uiInfoObject_ first.
    uiInfoElement = uiInfoObject_ ? uiInfoObject_->GetComponentInChildren<IResourceGeneratorElement>(true) : nullptr;
    if (uiInfoElement) {
      uiInfoElement->Initialize(*this);
      uiInfoElement->HideImmediatelly();
    }
  }
  UpdateExample();
}

void ResourcesGenerator::OnTriggerEnter(Collider* other) {
  if (!IsPlayer(other) || !uiInfoObject_ || !uiInfoElement) return;
  uiInfoElement->Show();
  RewardedOffer::ReportOffer(RewardType::GenerateResources);
}

void ResourcesGenerator::OnTriggerExit(Collider* other) {
  if (IsPlayer(other) && uiInfoObject_ && uiInfoElement) uiInfoElement->Hide();
}

void ResourcesGenerator::Update() {
  nextProceedTime -= Time::deltaTime();
  if (nextProceedTime > 0) return;
  // The delay restarts in full, so a long frame gives one tick, not several to catch up.
  nextProceedTime = proceedDelay;
  Tick();
}

void ResourcesGenerator::Tick() {
  // The cooldown falls by proceedDelay per tick: 60 at 0.2 takes about 300 ticks. The step that
  // brings it to 0 or below calls ProceedAfterTimer once, since later ticks skip this block.
  if (nextAskTime > 0) {
    nextAskTime -= proceedDelay;
    if (nextAskTime <= 0) {
      if (uiInfoObject_ && uiInfoElement) uiInfoElement->ProceedAfterTimer();
      UpdateExample();
    } else if (uiInfoObject_ && uiInfoElement) {
      uiInfoElement->UpdateTimer(nextAskTime);
    }
  }
  GiveToTakers();
}

void ResourcesGenerator::GiveToTakers() {
  for (auto& taker : takers) {
    if (!taker) continue;
    // The empty test comes first, so GetThing has a thing to return.
    if (!things.empty() && !taker->IsFull() && taker->CanAddThing(thingConfig.get()) && taker->CanPick())
      taker->AddThing(GetThing(nullptr), true);
    // With a maximum of 100 and batches of 50, this holds while the pile has 50 things or fewer.
    if (AbleAddThings() && uiInfoObject_ && uiInfoElement) uiInfoElement->ProceedAbleGetThing();
  }
}

void ResourcesGenerator::UpdateExample() {
  GameObject* visual = exampleVisual ? exampleVisual->Visual() : nullptr;
  if (!visual) return;
  // denorm_min is the smallest positive float, so the second test means a cooldown of 0 or less.
  const bool show = things.empty() && nextAskTime <= std::numeric_limits<float>::denorm_min();
  // The visual grows in only if it was hidden, so repeated calls do not restart the animation.
  if (show && !visual->activeSelf()) {
    visual->SetActive(true);
    visual->transform().SetLocalScale(Vec3{0});
    Tween::Scale(visual->transform(), Vec3{1}, 0.33f);
  } else if (!show) {
    visual->SetActive(false);
  }
}

Transform& ResourcesGenerator::Root() { return thingsRoot ? thingsRoot->transform() : transform(); }

void ResourcesGenerator::AddThing(const ThingPtr& thing, bool) {
  if (!thing) return;
  FindSceneService(positionManager);
  // The size before push_back is the new thing's index, so the first thing takes cell 0. Neither
  // limit nor kind is checked here; AddThings and Load bound the count before things are added.
  const Vec3 cell =
      ThingPositionHelper::OneDirectionPill(static_cast<int>(things.size()), itemStockOffset, stuckSize, stuckSize);
  ThingsPositionManager::FlyOrPlace(positionManager.get(), thing, &Root(), cell, Vec3{0}, itemStockSize);
  things.push_back(thing);
  OnChange.Invoke();
}

ThingPtr ResourcesGenerator::GetThing(const by::ThingConfig*) {
  if (things.empty()) return nullptr;
  ThingPtr top = things.back();
  // Only the last thing leaves, so the cells of those below stay right and the next AddThing
  // reuses the freed one.
  things.pop_back();
  OnChange.Invoke();
  UpdateExample();
  return top;
}

bool ResourcesGenerator::ContainsThing(const by::ThingConfig* kind) const {
  // A null kind matches every thing, here and in CountOfThings.
  return std::any_of(things.begin(), things.end(),
                     [kind](const ThingPtr& t) { return !kind || t->Config().get() == kind; });
}

int ResourcesGenerator::CountOfThings(const by::ThingConfig* kind) const {
  return static_cast<int>(std::count_if(things.begin(), things.end(),
                                        [kind](const ThingPtr& t) { return !kind || t->Config().get() == kind; }));
}

void ResourcesGenerator::AddThings() {
  // Room is checked once for the whole batch; ProduceBatch does not test again as it goes.
  if (!AbleAddThings()) return;
  StartCoroutine(ProduceBatch());
}

Routine ResourcesGenerator::ProduceBatch() {
  UpdateExample();
  for (int i = 0; i < itemPerAsk; ++i) {
    Transform& root = Root();
    AddThing(thingConfig->CrateOne(root.position(), root.rotation()), false);
    // The cooldown starts with the first thing, not at the end of the batch. The sample is updated
    // after both the pile and nextAskTime have changed, as it depends on both.
    if (i == 0) {
      nextAskTime = delayBetweenAsks;
      if (uiInfoObject_ && uiInfoElement) uiInfoElement->ShowDelay(nextAskTime);
      UpdateExample();
    }
    // A batch of 50 pauses after 9, 18, 27, 36 and 45 things, 2.25 real seconds in all; the last 5
    // come without a pause after them.
    if ((i + 1) % kBurst == 0) co_await WaitRealSeconds(kBurstPause);
  }
}

std::string ResourcesGenerator::GetSaveName() const {
  return "RGn_" + (thingConfig ? thingConfig->name : std::string());
}

void ResourcesGenerator::Load() {
  const auto* record = FindEntry(Game::SavesController().ActiveSaveData().ResourceGenerators, GetSaveName());
  if (record && thingConfig) {
    // The saved count is held within the present limit: 120 with a maximum of 100 restores 100,
    // and a negative count restores none.
    const int count = std::clamp(record->Count, 0, maxItemsCount);
    for (int i = 0; i < count; ++i) {
      Transform& root = Root();
      AddThing(thingConfig->CrateOne(root.position(), root.rotation()), false);
    }
  }
  OnChange.Invoke();
}

void ResourcesGenerator::UpdateSavableData() {
  // Only the pile's size goes into the record; the kind is part of its name, and the cooldown is
  // not kept.
  Game::SavesController().ActiveSaveData().AddResourceGenerator(GetSaveName(), {static_cast<int>(things.size())});
}

}  // namespace by
