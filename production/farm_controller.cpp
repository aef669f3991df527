/*
 * Keeps a pile of one kind and trades it with the backpacks standing in the trigger. Trigger
 * events sort units into givers and takers, and Update runs Exchange every proceedDelay seconds,
 * which moves things from givers to the pile and then from the pile to takers. Loading and
 * interstitial top-ups also end in AddThing, so OnChange is raised for each thing that arrives.
 * Extra farmers follow the player's aspects: the offer button only adds the aspect, and spawning
 * starts from OnAspectAdded.
 */
#include "production/farm_controller.h"

#include <algorithm>

#include "ads/ads_bonus_behaviour_controller.h"
#include "aspects/character_aspects_controller.h"
#include "aspects/several_farmers_aspect.h"
#include "core/game.h"
#include "core/saves_controller.h"
#include "core/user_unit.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/text.h"
#include "production/building_interstitials.h"
#include "production/production_trace.h"
#include "things/back_pack_controller.h"
#include "things/on_trigger_observer.h"
#include "things/scene_lookup.h"
#include "things/thing_position_helper.h"
#include "things/thing_sizes.h"
#include "things/things_position_manager.h"
#include "ui/ads_bonuses_block_panel.h"
#include "ui/rewarded_flowing_ui_element.h"
#include "ui/rewarded_offer.h"

namespace by {

BY_COMPONENT(FarmController);
BY_COMPONENT(ResourceGiverUnit);

namespace {
constexpr float kPileOffset = 0.44f;
constexpr double kExtraFarmerDelay = 0.45;
constexpr int kMaxFastForwardSeconds = 100;
constexpr int kSecondsPerTopUp = 3;
constexpr double kTopUpStep = 0.02;
const Vec3 kSitOffsets[FarmController::kSitPoints] = {{1.5f, 0, -4}, {-1.5f, 0, -4}, {1.5f, 0, 4}, {-1.5f, 0, 4}};

// Kinds match by asset name, not by address; a null on either side never matches, not even another
// null.
bool SameKind(const ThingConfig* a, const ThingConfig* b) { return a && b && a->name == b->name; }
}  // namespace

void FarmController::Awake() {
  SavableObjectBase::Awake();
  InitializeVisuals();
  // The offsets are added to the world position without the farm's rotation, so a turned farm
  // keeps its sit points along the world axes.
  for (const Vec3& offset : kSitOffsets) sitPoints_.push_back(transform().position() + offset);
  if (processingTrigger) {
    auto* observer = GetOrAddComponent<OnTriggerObserver>(&processingTrigger->gameObject());
    // Each subscription is kept in subscriptions_ because the handlers capture this; OnDestroy
    // must end them before the farm goes.
    subscriptions_.push_back(observer->OnEnter.Subscribe(this, [this](OnTriggerObserver*, Collider* c) { OnUnitEnter(c); }));
    subscriptions_.push_back(observer->OnExit.Subscribe(this, [this](OnTriggerObserver*, Collider* c) { OnUnitExit(c); }));
  }
  if (auto service = IBuildingInterstitials::Service())
    subscriptions_.push_back(service->OnInterstitialTimePassed().Subscribe(this, [this](int seconds) {
      // A longer interval is ignored, not cut down: 100 seconds top the pile up, 101 add nothing.
      if (seconds <= kMaxFastForwardSeconds) StartCoroutine(FastForward(seconds));
    }));
  FindSceneService(positionManager_);
  if (Game::AdsBonusBehaviourController().RemoteData().UseInGameElements) AddFlowingElement();
}

void FarmController::Start() {
  SavableObjectBase::Start();
  if (auto* bonusBar = FindObjectOfType<AdsBonusesBlockPanel>()) bonusBar->ActivateSeveralFarmers();
  FollowSeveralFarmersBoost();
  // Index 0 belongs to the farm's own farmer; SpawnExtraFarmers numbers the extras from 1.
  if (defaultFarmer) Assign(defaultFarmer.get(), this, 0, EstimatedThing());
}

void FarmController::AddFlowingElement() {
  auto* panel = flowingPrefab ? FindObjectOfType<IObjectInfosPanel>(true) : nullptr;
  GameObject* made = panel ? panel->AddElement(flowingPrefab, &transform(), true) : nullptr;
  flowingUIElement_ = made ? made->GetComponentInChildren<RewardedFlowingUIElement>(true) : nullptr;
  if (!flowingUIElement_) return;
  // The button's callback holds a Ref and tests it at the press, so it does not rely on the farm
  // still being there.
  Ref<FarmController> self(this);
  flowingUIElement_->Initialize(Sdk::Localize("X2_E_FARMERS"), RewardType::SeveralFarmers, [self] {
    if (self) self->OnPressFlowing();
  });
  flowingUIElement_->Deactivate();
}

void FarmController::FollowSeveralFarmersBoost() {
  // Found in Start: while the scene wakes, the character may not be active yet.
  auto* aspects = CharacterAspectsController::OfPlayer();
  if (!aspects) return;
  subscriptions_.push_back(aspects->OnAspectAdded.Subscribe(this, [this](BaseAspect& a) { OnAspectAdded(a); }));
  // A boost that began before this subscription would go unnoticed by the event alone, so a
  // running one is passed to the same handler by hand.
  if (BaseAspect* running = aspects->GetAspectOfType(AspectType::SeveralFarmers)) OnAspectAdded(*running);
}

void FarmController::OnAspectAdded(BaseAspect& aspect) {
  if (auto* farmers = dynamic_cast<SeveralFarmersAspect*>(&aspect)) OnSeveralFarmersAdded(farmers->AdditiveFarmersCount());
}

void FarmController::OnPressFlowing() {
  if (auto* aspects = CharacterAspectsController::OfPlayer()) aspects->AddAspect(AspectType::SeveralFarmers, true);
  if (flowingUIElement_) flowingUIElement_->Hide();
}

void FarmController::OnDestroy() {
  for (auto& s : subscriptions_) s.Unsubscribe();
}

void FarmController::InitializeVisuals() {
  if (nameText && config) nameText->SetText(Sdk::Localize(config->FarmName));
}

void FarmController::SetIsLocked(bool value) {
  isLocked_ = value;
  if (nameText) nameText->gameObject().SetActive(!value);
}

std::vector<Vec3> FarmController::SpawnPoints() const {
  std::vector<Vec3> points;
  for (auto& p : spawnPoints)
    if (p) points.push_back(p->transform().position());
  // The list is never returned empty; SpawnExtraFarmers depends on this when it takes an index
  // modulo its size.
  if (points.empty()) points.push_back(transform().position());
  return points;
}

void FarmController::Assign(GameObject* farmer, FarmController* farm, int index, const ThingConfigPtr& kind) {
  if (auto* ai = farmer->GetComponent<IFarmer>()) ai->SetStorage(farm, index, kind);
  else Log::Error("Farmer " + farmer->name + " has no farmer controller");
}

// ---- the pile ----

bool FarmController::IsFull() const { return static_cast<int>(things_.size()) >= SlotsCount(); }

bool FarmController::CanAddThing(const Thing* thing) const { return thing && CanAddThing(thing->Config().get()); }

bool FarmController::CanAddThing(const ThingConfig* kind) const {
  // Without a config the farm has no slots and no kind, so it counts as full and refuses
  // everything.
  return !IsFull() && SameKind(kind, EstimatedThing().get());
}

void FarmController::AddThing(const ThingPtr& thing, bool) {
  Transform* root = thingsRoot ? &thingsRoot->transform() : &transform();
  // The cell comes from the size before the push: the first thing gets index 0. Pushing earlier
  // would shift every thing by one cell.
  Vec3 cell = ThingPositionHelper::OneDirectionPill(static_cast<int>(things_.size()), kPileOffset, stuckSize, stuckSize);
  ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thing, root, cell, Vec3(0),
                                    GlobalConstants::Things::STOCK_SIZE, std::nullopt, true);
  things_.push_back(thing);
  OnChange.SafeInvoke();
}

ThingPtr FarmController::GetThing(const ThingConfig*) {
  if (things_.empty()) return nullptr;
  ThingPtr top = things_.back();
  things_.pop_back();
  OnChange.SafeInvoke();
  return top;
}

bool FarmController::ContainsThing(const ThingConfig* kind) const {
  return CountOfThings(kind) > 0;
}

int FarmController::CountOfThings(const ThingConfig* kind) const {
  // A null kind asks for the whole pile; another kind than the farm's counts 0.
  return !kind || SameKind(kind, EstimatedThing().get()) ? static_cast<int>(things_.size()) : 0;
}

void FarmController::AddMade() {
  // Tested before the crate is made, since AddThing itself does not check for room.
  if (IsFull() || !EstimatedThing()) return;
  Transform* root = thingsRoot ? &thingsRoot->transform() : &transform();
  AddThing(EstimatedThing()->CrateOne(root->position(), root->rotation()), false);
}

// ---- units in the trigger ----

bool FarmController::Offers(const Collider* other) const {
  // Once extras have been spawned the offer is over for good, as the flag is not reset here.
  return !extraUnitsSpawned_ && flowingUIElement_ && other && other->gameObject().GetComponent<UserUnit>();
}

void FarmController::OnUnitEnter(Collider* other) {
  BackPackController* pack = BackPackController::Of(other);
  if (!pack) return;
  if (Offers(other)) {
    RewardedOffer::ReportOffer(RewardType::SeveralFarmers);
    flowingUIElement_->Show();
  }
  if (pack->GetComponent<ResourceGiverUnit>()) {
    // A backpack is listed once however often its enter event comes; a second entry would let it
    // trade twice per tick.
    if (std::none_of(givers_.begin(), givers_.end(), [&](const Giver& g) { return g.backpack.get() == pack; }))
      givers_.push_back({Ref<BackPackController>(pack), 0});
  } else if (std::none_of(takers_.begin(), takers_.end(), [&](const auto& t) { return t.get() == pack; })) {
    takers_.emplace_back(pack);
  }
}

void FarmController::OnUnitExit(Collider* other) {
  if (Offers(other)) flowingUIElement_->Hide();
  const BackPackController* pack = BackPackController::Of(other);
  // Entries whose backpack no longer exists are dropped at any unit's exit; until then Exchange
  // skips them.
  std::erase_if(givers_, [&](const Giver& g) { return !g.backpack || g.backpack.get() == pack; });
  std::erase_if(takers_, [&](const Ref<BackPackController>& t) { return !t || t.get() == pack; });
}

void FarmController::Update() {
  nextProceedTime_ -= Time::deltaTime();
  if (nextProceedTime_ > 0) return;
  // The timer restarts from the full delay and drops any overshoot, so a long frame still runs one
  // exchange, not several.
  nextProceedTime_ = proceedDelay;
  Exchange();
}

void FarmController::Exchange() {
  const ThingConfig* kind = EstimatedThing().get();
  if (!kind) return;
  // Givers go first, so a thing handed over now can leave with a taker in the same tick. With a
  // full pile the givers wait, and the room that takers make is used on the next tick.
  for (Giver& giver : givers_) {
    BackPackController* pack = giver.backpack.get();
    if (!pack || IsFull() || pack->IsEmpty() || !pack->ContainsThing(kind)) continue;
    AddThing(pack->GetThing(kind), false);
    ++giver.given;
    // The unload is traced once, when the last matching thing has left the backpack, with the
    // total given; the count then starts again for the next trip.
    if (pack->IsEmpty() || !pack->ContainsThing(kind)) {
      production_trace::FarmUnloaded(*this, pack->gameObject().name, giver.given);
      giver.given = 0;
    }
  }
  for (auto& taker : takers_) {
    BackPackController* pack = taker.get();
    // All refusals are checked before GetThing, because that call removes the thing from the pile
    // and nothing here would put it back.
    if (!pack || things_.empty() || pack->IsFull() || !pack->CanAddThing(kind) || !pack->CanPick()) continue;
    pack->AddThing(GetThing(kind), true);
  }
}

// ---- extra farmers and interstitials ----

void FarmController::OnSeveralFarmersAdded(int count) {
  if (extraUnitsSpawned_) {
    Log::Error("Extra unit already spawned!");
    return;
  }
  // Set before the coroutine starts, so a second boost arriving between two spawns is refused.
  extraUnitsSpawned_ = true;
  if (flowingUIElement_) flowingUIElement_->Hide();
  StartCoroutine(SpawnExtraFarmers(count));
}

Routine FarmController::SpawnExtraFarmers(int count) {
  std::vector<Vec3> points = SpawnPoints();
  for (int i = 0; i < count; ++i) {
    co_await WaitSeconds(kExtraFarmerDelay);
    if (!farmerPrefab) co_return;
    // Spawn points are used in turn: with 2 points, 3 extras appear at points 0, 1 and 0 and get
    // indexes 1, 2 and 3.
    GameObject* farmer = Instantiate(farmerPrefab, points[i % points.size()], kIdentity);
    if (auto* pack = farmer->GetComponent<BackPackController>()) pack->SetEstimatedThings({EstimatedThing()});
    Assign(farmer, this, i + 1, EstimatedThing());
  }
}

Routine FarmController::FastForward(int seconds) {
  // Whole division: 10 seconds make 3 things, and 2 seconds make none.
  int count = seconds / kSecondsPerTopUp;
  if (count <= 0) co_return;
  // The random part gives farms that hear the same event different starting moments; the wait is
  // at least 0.2 s.
  co_await WaitRealSeconds(Random::Range(0, 10) / 10.0 + 0.2);
  for (int i = 0; i < count; ++i) {
    // A pile that fills up midway makes the remaining rounds do nothing.
    AddMade();
    co_await WaitRealSeconds(kTopUpStep);
  }
}

// ---- saving ----

void FarmController::Load() {
  const ItemsCountSaveData* record = FindEntry(Game::SavesController().ActiveSaveData().Farms, GetSaveName());
  if (!record) return;
  // A count above the pile's size (a damaged or edited file) would make that many things.
  int count = std::clamp(record->Count, 0, SlotsCount());
  if (count < record->Count) Log::Error("Farm " + GetSaveName() + ": a saved pile above its size was loaded at its size");
  for (int i = 0; i < count; ++i) AddMade();
  // Listeners are told even when the saved count is 0 and no AddThing has raised the event.
  OnChange.SafeInvoke();
}

void FarmController::UpdateSavableData() {
  // The save name comes from the config, so without one there is no key to store the pile under.
  if (!config) return;
  Game::SavesController().ActiveSaveData().AddFarm(GetSaveName(), {static_cast<std::int32_t>(things_.size())});
}

}  // namespace by
