/*
 * Turns things dropped on the input piles into batches on the output piles. InitializeVisuals
 * builds inPiles_ and outPiles_ from the recipe, and the rest of the class works on them: trigger
 * events start a routine per unit that moves things between its backpack and the piles, while
 * ProductionRoutine waits until CanProductItems holds, counts the cycle down and then calls
 * Consume and Produce. FastForward makes batches through the same two calls without the countdown.
 * A speed-up acts through CycleTime and RestartCycle. The piles have to exist before things are
 * loaded or produced.
 */
#include "production/factory_controller.h"

#include <algorithm>
#include <limits>

#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "core/saves_controller.h"
#include "core/user_unit.h"
#include "mining/mining_unit.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/data/renderers.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/text.h"
#include "production/building_interstitials.h"
#include "production/factory_advertisement.h"
#include "production/factory_visual.h"
#include "production/production_trace.h"
#include "things/back_pack_controller.h"
#include "things/on_trigger_observer.h"
#include "things/scene_lookup.h"
#include "things/thing_position_helper.h"
#include "things/thing_sizes.h"
#include "things/things_position_manager.h"
#include "ui/ads_bonuses_block_panel.h"

namespace by {

BY_COMPONENT(FactoryController);

namespace {
constexpr int kPileWidth = 3;
constexpr int kPileDepth = 3;
constexpr int kEstimatedCap = 9999;
constexpr double kIdleCheckSeconds = 0.2;  // real time
constexpr double kWorkEffectSeconds = 0.2;  // game time

// The most a pile holds in play: inputs stop at their maximum; an output pile takes a whole batch while it
// holds fewer than its maximum, so it may end a batch less one above it.
int PileLimit(const FactoryController::Pile& pile, bool input) {
  // With a maximum of 10 and a batch of 4, an output pile at 9 still takes a batch and ends at 13,
  // which is 10 + 4 - 1. The sum is made in long long so that a huge maximum can't overflow before
  // it is cut to the int range.
  long long most = std::max(pile.Info.MaxThingsInStack, 0);
  if (!input) most += std::max(pile.Info.Count, 1) - 1;
  return static_cast<int>(std::min<long long>(most, std::numeric_limits<int>::max()));
}

void PlayDropSound(BackPackController& backpack) {
  if (auto* sound = backpack.GetComponent<IDropItemSound>()) sound->PlayDropItem();
}

// The static empty list lets callers keep a reference even when there is no config.
const std::vector<ProductionInfo>& Inputs(const FactoryConfigPtr& c) {
  static const std::vector<ProductionInfo> none;
  return c ? c->InInfos : none;
}
const std::vector<ProductionInfo>& Outputs(const FactoryConfigPtr& c) {
  static const std::vector<ProductionInfo> none;
  return c ? c->OutInfos : none;
}
}  // namespace

// Defined here because the header only forward-declares IFactoryAdvertisement, and the unique_ptr
// member needs the complete type to destroy it.
FactoryController::FactoryController() = default;
FactoryController::~FactoryController() = default;

// ---- creation ----

void FactoryController::Awake() {
  SavableObjectBase::Awake();
  isInitialized_ = true;
  // Has to come before the routines start: ProductionRoutine tests the piles, and
  // WorkEffectRoutine ends for good if it finds no visual_.
  InitializeVisuals();
  // Inactive ones included: while the scene wakes, the objects after this one are not active yet.
  auto* user = FindObjectOfType<UserUnit>(true);
  advertisementModule_ = IFactoryAdvertisement::Create(
      {advertisementModuleConfig, user ? &user->gameObject() : nullptr, transform().position(),
       "Fac" + (factoryConfig ? factoryConfig->FactoryName : std::string()), &gameObject()});
  // A speed-up granted in mid-cycle ends that cycle at once, so the next one starts with the short
  // time.
  if (advertisementModule_) advertisementModule_->OnUsed = [self = Ref<FactoryController>(this)] {
    if (self) self->RestartCycle();
  };
  FindSceneService(positionManager_);
  Listen(inThingsTrigger.get(), true);
  Listen(outThingTrigger.get(), false);
  StartCoroutine(ProductionRoutine());
  StartCoroutine(WorkEffectRoutine());
  if (auto service = IBuildingInterstitials::Service())
    interstitialSubscription_ =
        service->OnInterstitialTimePassed().Subscribe(this, [this](int seconds) { FastForward(seconds); });
  if (progressbarPrefab)
    if (auto* panel = FindObjectOfType<IObjectInfosPanel>(true)) {
      progressbar_ = panel->AddElement(progressbarPrefab, &transform(), false);
      if (auto* bar = progressbar_ ? progressbar_->GetComponent<IProgressBarElement>() : nullptr) bar->Init(this);
    }
  if (objectToSwitchOff) objectToSwitchOff->SetActive(false);
}

void FactoryController::Start() {
  SavableObjectBase::Start();
  countThingsToShowAds_ = IBuildingInterstitials::CountPutResourcesOrDefault();
  // A speed-up granted earlier in this level keeps its short cycle.
  if (advertisementModule_ && advertisementModule_->BonusActive()) {
    // Also puts the enchanted look back on the model, which was newly made in this scene. The
    // several-factories boost isn't followed in this case.
    RestartCycle();
    return;
  }
  FollowSeveralFactoriesBoost();
}

void FactoryController::FollowSeveralFactoriesBoost() {
  if (auto* bonusBar = FindObjectOfType<AdsBonusesBlockPanel>()) bonusBar->ActivateSeveralFactories();
  auto* aspects = CharacterAspectsController::OfPlayer();
  if (!aspects) return;
  aspectsSubscription_ = aspects->OnAspectAdded.Subscribe(this, [this](BaseAspect& aspect) {
    if (aspect.AspectType() == AspectType::UpgradeSeveralFactories) OnUpgradeSeveralFactoriesAdded();
  });
  // An aspect added before the subscription raises no event here, so a boost that is already
  // running is looked up directly.
  if (aspects->HasAspectOfType(AspectType::UpgradeSeveralFactories)) OnUpgradeSeveralFactoriesAdded();
}

void FactoryController::Update() {
  if (advertisementModule_) advertisementModule_->CustomUpdate(Time::deltaTime());
}

// The bar is made by the info panel and not by the factory, so it is hidden explicitly.
void FactoryController::OnDisable() { SetBarShown(false); }

void FactoryController::OnDestroy() {
  interstitialSubscription_.Unsubscribe();
  aspectsSubscription_.Unsubscribe();
  // Drops the callback into this factory, so the module can't call it while the factory is being
  // torn down.
  if (advertisementModule_) advertisementModule_->OnUsed = nullptr;
}

void FactoryController::Listen(Collider* trigger, bool input) {
  if (!trigger) return;
  // A wrong collider setting is only reported; the subscriptions below are made all the same.
  if (!trigger->isTrigger) Log::Error(input ? "acceptor is not triger!" : "giveAway is not triger!");
  auto* observer = GetOrAddComponent<OnTriggerObserver>(&trigger->gameObject());
  triggerSubscriptions_.push_back(
      observer->OnEnter.Subscribe(this, [this, input](OnTriggerObserver*, Collider* c) { OnUnitEnter(c, input); }));
  triggerSubscriptions_.push_back(
      observer->OnExit.Subscribe(this, [this, input](OnTriggerObserver*, Collider* c) { OnUnitExit(c, input); }));
}

// ---- looks ----

FactoryController::Side FactoryController::InSide() const {
  using namespace GlobalConstants::Things;
  // Two or more kinds share the side, so each pile gets the smaller cell offset and thing size.
  return Inputs(factoryConfig).size() >= 2 ? Side{LITTLE_STOCK_OFFSET, LITTLE_STOCK_SIZE} : Side{STOCK_OFFSET, STOCK_SIZE};
}

FactoryController::Side FactoryController::OutSide() const {
  using namespace GlobalConstants::Things;
  return Outputs(factoryConfig).size() >= 2 ? Side{LITTLE_STOCK_OFFSET, LITTLE_STOCK_SIZE} : Side{STOCK_OFFSET, STOCK_SIZE};
}

void FactoryController::InitializeVisuals() {
  // DrawIcons clears the piles, so a second run would drop things already loaded; the flag
  // prevents that. Without a config the flag stays unset, and a later call can still draw.
  if (visualsDrawn_ || !factoryConfig) return;
  visualsDrawn_ = true;
  if (factoryNameText) factoryNameText->SetText(Sdk::Localize(factoryConfig->FactoryName));
  DrawIcons(factoryConfig->InInfos, inPositions, true, inPiles_);
  DrawIcons(factoryConfig->OutInfos, outPositions, false, outPiles_);
  if (factoryConfig->VisualPrefab) {
    Transform* anchor = factoryVisualAnchor ? &factoryVisualAnchor->transform() : &transform();
    GameObject* model = Instantiate(factoryConfig->VisualPrefab, anchor->position(), anchor->rotation(), anchor);
    visual_ = model->GetComponent<FactoryVisual>();
  }
  if (factoryConfig->GroundMaterial)
    for (auto& ground : groundRenderers)
      if (ground) ground->color = *factoryConfig->GroundMaterial;
}

void FactoryController::DrawIcons(const std::vector<ProductionInfo>& kinds,
                                  const std::vector<FactoryVisualIconPosition>& layouts, bool input,
                                  std::vector<Pile>& piles) {
  const int n = static_cast<int>(kinds.size());
  std::vector<Vec3> positions;
  // A layout is chosen by its number of positions, which must equal the number of kinds.
  auto fits = std::find_if(layouts.begin(), layouts.end(), [&](auto& l) { return l.Count() == n; });
  if (fits != layouts.end()) {
    positions = fits->Positions;
  } else {
    if (!layouts.empty() && layouts.front().Count() != n) Log::Error("Error while try to set icons!");
    Vec3 first = !layouts.empty() && !layouts.front().Positions.empty() ? layouts.front().Positions.front() : Vec3(0);
    // Without a fitting layout the icons stand one unit apart along z, centred on the first known
    // position: three kinds get offsets 1, 0 and -1, two get 0.5 and -0.5.
    for (int i = 0; i < n; ++i) positions.push_back(first + Vec3(0, 0, (n - 1) * 0.5f - i));
  }
  // Piles keep the recipe's order. Save records hold bare counts by index, so reordering a recipe
  // assigns old counts to other kinds.
  piles.clear();
  for (int i = 0; i < n; ++i) {
    // Layout positions are offsets from the factory, added without its rotation.
    Vec3 at = transform().position() + positions[i];
    if (iconPrefab) {
      GameObject* icon = Instantiate(iconPrefab, at, kIdentity, &transform());
      if (auto* view = icon->GetComponent<FactoryIcon>()) view->Initialize(kinds[i], input, factoryConfig->ArrowColor);
    }
    piles.push_back({kinds[i], at + Vec3(0, spawnPositionsYOffset, 0), {}});
  }
}

void FactoryController::SetIsLocked(bool value) {
  // The lock is only a flag with a hidden name label: neither production nor the hand-over
  // consults it in this class.
  isLocked_ = value;
  if (factoryNameText) factoryNameText->gameObject().SetActive(!value);
}

void FactoryController::SetBarShown(bool shown) {
  if (progressbar_) progressbar_->SetActive(shown);
}

// ---- queries ----

float FactoryController::CycleTime() const {
  float delay = factoryConfig ? factoryConfig->ProductionDelay : 0.5f;
  return advertisementModule_ && advertisementModule_->BonusActive()
             ? advertisementModule_->CalculateProductionTime(delay)
             : delay;
}

float FactoryController::ProgressFactor() const {
  float cycle = CycleTime();
  // Remaining time runs down, so progress is its complement: 0.5 left of a cycle of 2 gives 0.75.
  // A cycle of zero counts as complete and avoids the division.
  return cycle > 0 ? 1 - currentProgressTime_ / cycle : 1.0f;
}

bool FactoryController::CanProductItems() const {
  // Every input pile must hold a full recipe share, and every output pile must be below its
  // maximum. Room for the whole batch isn't asked for, and a side without piles blocks nothing.
  for (auto& pile : inPiles_)
    if (pile.Size() < pile.Info.Count) return false;
  for (auto& pile : outPiles_)
    if (pile.Size() >= pile.Info.MaxThingsInStack) return false;
  return true;
}

ThingConfigPtr FactoryController::FirstInThingConfig() const {
  return inPiles_.empty() ? nullptr : inPiles_.front().Info.Thing;
}

int FactoryController::InThingsCount() const {
  int total = 0;
  for (auto& pile : inPiles_) total += pile.Size();
  return total;
}

int FactoryController::OutThingsCount() const {
  int total = 0;
  for (auto& pile : outPiles_) total += pile.Size();
  return total;
}

Vec3 FactoryController::InThingsPosition() const {
  // Reads the first layout, even where DrawIcons chose another one for the number of kinds.
  bool has = !inPositions.empty() && !inPositions.front().Positions.empty();
  return transform().position() + (has ? inPositions.front().Positions.front() : Vec3(0));
}

Vec3 FactoryController::OutThingsPosition() const {
  bool has = !outPositions.empty() && !outPositions.front().Positions.empty();
  return transform().position() + (has ? outPositions.front().Positions.front() : Vec3(0));
}

int FactoryController::EstimatedThingsOnOut() const {
  // The scarcest input decides: 7 things at 3 a cycle and 10 at 2 allow min(2, 5) = 2 cycles. If
  // no input limits them, the cap stands.
  int cycles = kEstimatedCap;
  // A kind a cycle takes none of never limits the cycles.
  for (auto& pile : inPiles_)
    if (pile.Info.Count > 0) cycles = std::min(cycles, pile.Size() / pile.Info.Count);
  return OutThingsCount() + cycles;
}

// ---- piles ----

Vec3 FactoryController::InCell(const Pile& pile, int index) const {
  // SpawnPosition is a world position fixed when the piles are drawn, while things are placed
  // relative to the factory, so the factory's position is taken off again. This relies on the
  // factory staying where it was.
  return pile.SpawnPosition - transform().position() +
         ThingPositionHelper::InDirectionPill(index, InSide().offset, kPileWidth, kPileDepth);
}

Vec3 FactoryController::OutCell(const Pile& pile, int index) const {
  return pile.SpawnPosition - transform().position() +
         ThingPositionHelper::OutDirectionPill(index, OutSide().offset, kPileWidth, kPileDepth);
}

void FactoryController::AddToPile(Pile& pile, const ThingPtr& thing, Vec3 localPosition, Vec3 scale) {
  // The parent goes first, because the local position and scale set next are relative to it.
  thing->SetParent(&transform());
  thing->SetLocalPosition(localPosition);
  thing->SetLocalScale(scale);
  thing->PlayCreationTween();
  // Callers work out the cell from Size() before this push, so the index they use is that of the
  // new top.
  pile.Things.push_back(thing);
}

void FactoryController::Consume() {
  for (auto& pile : inPiles_)
    for (int i = 0; i < pile.Info.Count && !pile.Things.empty(); ++i) {
      // Taking from the top keeps the remaining things in cells 0 to Size() - 1, so the next
      // arrival fits the first free cell.
      pile.Things.back()->Destroy();
      pile.Things.pop_back();
    }
}

void FactoryController::Produce(bool fastForward) {
  for (auto& pile : outPiles_) {
    // Room isn't checked here; callers test CanProductItems beforehand. Size() grows with each
    // thing added, so the batch fills successive cells.
    for (int i = 0; i < pile.Info.Count; ++i)
      AddToPile(pile, pile.Info.Thing->CrateOne(pile.SpawnPosition, kIdentity), OutCell(pile, pile.Size()),
                OutSide().scale);
    production_trace::FactoryProduced(*this, pile.Info, fastForward);
  }
}

void FactoryController::RestartCycle() {
  // Zero makes the countdown in ProductionRoutine finish on its next step, and the running batch
  // is delivered early. While the factory idles this has no effect on timing, since the next cycle
  // sets the time anew.
  currentProgressTime_ = 0;
  if (visual_ && factoryConfig) visual_->SetEnchantedMaterial(factoryConfig->VisualEnchantedMaterial);
}

void FactoryController::OnUpgradeSeveralFactoriesAdded() {
  // Deactivate comes first so that the bonus is already granted when the next cycle asks for its
  // time.
  if (advertisementModule_) advertisementModule_->Deactivate();
  RestartCycle();
}

// ---- production ----

Routine FactoryController::ProductionRoutine() {
  while (true) {
    while (!CanProductItems()) {
      SetBarShown(false);
      // Waits in real time, so the check doesn't depend on the game's time scale.
      co_await WaitRealSeconds(kIdleCheckSeconds);
    }
    SetBarShown(true);
    // The length is read once per cycle. A later change of CycleTime alone doesn't touch the
    // running countdown; RestartCycle is needed for that.
    currentProgressTime_ = CycleTime();
    while (currentProgressTime_ > kFloatEpsilon) {
      co_await NextFrame();
      // Time beyond the end of the cycle is dropped: with 0.01 left and a frame of 0.016 the
      // result is 0, and the next cycle starts at its full length.
      currentProgressTime_ = std::max(0.0f, currentProgressTime_ - Time::deltaTime());
    }
    // Inputs stay on their piles during the countdown and are removed only now, together with the
    // delivery. A save made in mid-cycle therefore still counts them.
    Consume();
    Produce(false);
    OnChange.SafeInvoke();
    OnProduced.SafeInvoke();
  }
}

Routine FactoryController::WorkEffectRoutine() {
  if (!visual_ || !visual_->WorkFX) co_return;
  bool working = false;
  visual_->SetWorkEmission(false);
  while (visual_) {
    co_await WaitSeconds(kWorkEffectSeconds);
    // The model may have been destroyed during the wait, so it is tested again. The local flag
    // mirrors the last state sent, and the emission is touched only when that state changes.
    if (!visual_ || CanProductItems() == working) continue;
    working = !working;
    visual_->SetWorkEmission(working);
  }
}

void FactoryController::FastForward(int seconds) {
  float cycle = CycleTime();
  // Only whole cycles count: 30 seconds at a cycle of 4 give 7 batches, and the remaining 2
  // seconds are lost. A cycle of zero gives none.
  int batches = cycle > 0 ? static_cast<int>(static_cast<float>(seconds) / cycle) : 0;
  // Tested before each batch, because the previous one may have used up the inputs or filled an
  // output.
  for (int i = 0; i < batches && CanProductItems(); ++i) {
    Consume();
    Produce(true);
  }
  // Raised once for the whole catch-up. OnProduced isn't raised for these batches.
  OnChange.SafeInvoke();
}

// ---- hand-over ----

void FactoryController::OnUnitEnter(Collider* other, bool input) {
  Ref<BackPackController> backpack = BackPackController::Of(other);
  // The config is tested here because both routines read InOutDelay from it without a check of
  // their own.
  if (!factoryConfig || !backpack || !backpack->AbleGetFromFactory()) return;
  if (input && !backpack->AbleGiveToFactory()) return;
  (input ? inUnits_ : outUnits_).Restart(*this, backpack, input ? InputRoutine(backpack) : OutputRoutine(backpack));
}

void FactoryController::OnUnitExit(Collider* other, bool input) {
  (input ? inUnits_ : outUnits_).Stop(*this, BackPackController::Of(other));
}

Routine FactoryController::InputRoutine(Ref<BackPackController> backpack) {
  int carried = 0;
  for (auto& pile : inPiles_) carried += backpack->CountOfThings(pile.Info.Thing.get());
  // Only things this factory takes are counted, and only on entering. At a threshold of 10, a unit
  // arriving with 12 arms the interstitial, while one with 9 doesn't during this visit.
  bool armed = carried >= countThingsToShowAds_;
  while (backpack) {
    while (backpack && !backpack->CanPlace()) co_await NextFrame();
    // The unit can vanish during any wait, so the Ref is tested again before it is used.
    if (!backpack) co_return;
    TakeOneInput(*backpack);
    // Fires once the unit has nothing left that this factory takes. If full piles leave it with
    // some, the routine keeps trying and the interstitial waits.
    if (armed && std::none_of(inPiles_.begin(), inPiles_.end(), [&](const Pile& p) {
          return backpack->CountOfThings(p.Info.Thing.get()) > 0;
        })) {
      // Disarmed first, so one visit shows it once at most.
      armed = false;
      if (auto* miner = backpack->GetComponent<MiningUnit>()) miner->ClearAdsMiningItem();
      if (auto service = IBuildingInterstitials::Service()) service->ShowPutResourcesInterstitial();
    }
    co_await WaitSeconds(factoryConfig->InOutDelay);
  }
}

void FactoryController::TakeOneInput(BackPackController& backpack) {
  for (auto& pile : inPiles_) {
    const ThingConfig* kind = pile.Info.Thing.get();
    // A kind the unit lacks or a full pile is passed over, so the first usable pile in recipe
    // order takes the thing.
    if (!backpack.ContainsThing(kind) || pile.Size() >= pile.Info.MaxThingsInStack) continue;
    ThingPtr thing = backpack.GetThing(kind);
    // The target cell uses Size() before the push below; pushing first would aim one cell too far.
    ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thing, &transform(), InCell(pile, pile.Size()),
                                      Vec3(0), InSide().scale, std::nullopt, true);
    // From here the thing counts towards the recipe, without waiting for any flight to end.
    pile.Things.push_back(thing);
    OnChange.SafeInvoke();
    OnPlaced.SafeInvoke(pile.Info.Thing);
    PlayDropSound(backpack);
    // One thing per call, so InOutDelay sets the pace of the whole input side, however many piles
    // it has.
    return;
  }
}

Routine FactoryController::OutputRoutine(Ref<BackPackController> backpack) {
  while (backpack) {
    while (backpack && !backpack->CanPick()) co_await NextFrame();
    if (!backpack) co_return;
    GiveOutputs(*backpack);
    co_await WaitSeconds(factoryConfig->InOutDelay);
  }
}

void FactoryController::GiveOutputs(BackPackController& backpack) {
  for (auto& pile : outPiles_) {
    // Unlike the input side, one step may hand over a thing from each pile. A kind the backpack
    // can't take doesn't hold up the others.
    if (pile.Things.empty() || !backpack.CanAddThing(pile.Things.back().get())) continue;
    ThingPtr top = pile.Things.back();
    // Removed before the events are raised, so listeners see the pile without it.
    pile.Things.pop_back();
    backpack.AddThing(top, true);
    OnChange.SafeInvoke();
    OnPicked.SafeInvoke(pile.Info.Thing);
  }
}

// ---- saving ----

FactorySaveData FactoryController::GetSaveData() const {
  FactorySaveData record;
  for (auto& pile : inPiles_) record.InCounts->push_back(pile.Size());
  for (auto& pile : outPiles_) record.OutCounts->push_back(pile.Size());
  return record;
}

void FactoryController::LoadSaveData(const FactorySaveData* record) {
  // Loading may come before Awake has drawn anything, and the refill below needs the piles.
  InitializeVisuals();
  if (!record) return;
  // A saved count above what the pile can hold (a damaged or edited file) would make that many things.
  bool capped = false;
  auto refill = [&](std::vector<Pile>& piles, const std::optional<std::vector<std::int32_t>>& counts, bool input) {
    if (!counts) return;
    // Runs to the shorter of the two lists: kinds added to the recipe since the save start empty,
    // and surplus counts are ignored.
    for (size_t i = 0; i < piles.size() && i < counts->size(); ++i) {
      Pile& pile = piles[i];
      // A negative count passes the minimum unchanged and makes no things, because the loop below
      // doesn't run.
      int count = std::min((*counts)[i], PileLimit(pile, input));
      capped |= count < (*counts)[i];
      for (int n = 0; n < count; ++n) {
        // Size() is read anew for each thing, so restored things fill the same cells as delivered
        // ones.
        Vec3 cell = input ? InCell(pile, pile.Size()) : OutCell(pile, pile.Size());
        AddToPile(pile, pile.Info.Thing->CrateOne(transform().position(), kIdentity), cell,
                  input ? InSide().scale : OutSide().scale);
      }
    }
  };
  refill(inPiles_, record->InCounts, true);
  refill(outPiles_, record->OutCounts, false);
  if (capped) Log::Error("Factory " + GetSaveName() + ": saved piles above their limit were loaded at the limit");
  OnChange.SafeInvoke();
}

void FactoryController::Load() {
  LoadSaveData(FindEntry(Game::SavesController().ActiveSaveData().Factories, GetSaveName()));
}

void FactoryController::UpdateSavableData() {
  // The save name comes from the config, so without one there is no name to store a record under.
  if (!factoryConfig) return;
  Game::SavesController().ActiveSaveData().AddFactory(GetSaveName(), GetSaveData());
}

}  // namespace by
