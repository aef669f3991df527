/*
 * Fills the nodes of a pattern config with things that units carry into a trigger, and keeps
 * counts, stages, save record and listeners in step. Initialize groups the config's nodes by kind;
 * HandOver, ForceFill, LoadSaveData and the interstitial handler fill them through FillNode.
 * FillNode leaves requiredThings_ stale, so each of these calls UpdateState afterwards, then
 * ReportProgress, or SyncStages when loading, and last raises OnChange. For a main building,
 * MarkAsMainConstruction must run once the nodes exist, as its stages are measured against them.
 */
#include "production/things_pattern.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/game.h"
#include "core/saves_controller.h"
#include "core/user_unit.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/physics/collider.h"
#include "production/building_hooks.h"
#include "production/building_interstitials.h"
#include "production/increased_patterns_controller.h"
#include "production/pattern_stage.h"
#include "production/production_trace.h"
#include "things/back_pack_controller.h"
#include "things/on_trigger_observer.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(ThingsPattern);

namespace {
// A coefficient huge enough to overflow a count still only fills the nodes that are free.
constexpr float kMaxPlacements = 1e6f;

void StopUnpacking(BackPackController& backpack) { backpack.SetIsUnpacking(false); }

void PlayDropSound(const Ref<BackPackController>& backpack) {
  if (!backpack) return;
  if (auto* sound = backpack->GetComponent<IDropItemSound>()) sound->PlayDropItem();
}
}  // namespace

// ---- set-up ----

void ThingsPattern::Awake() {
  SavableObjectBase::Awake();
  FindSceneService(positionManager_);
  Initialize();
}

void ThingsPattern::Start() {
  BuildIncreasedCoefficients();
  SavableObjectBase::Start();
}

void ThingsPattern::SetPatternConfig(ThingsPatternConfigPtr config) {
  patternConfig_ = std::move(config);
  stages_.clear();  // a main building takes the new layout's stages when marked again
  Initialize();
}

// Returns the pattern to empty: things on nodes and child objects are destroyed and the counts
// start over. stages_ is kept, so LoadSaveData can recount the passed stages against the refilled
// nodes.
void ThingsPattern::Initialize() {
  for (auto& kind : nodesMap_)
    for (auto& node : kind.Nodes)
      if (node.CurrentThing) node.CurrentThing->Destroy();
  // The children are copied into a vector first, so the loop does not walk a list that destruction
  // may change.
  for (Transform* child : std::vector<Transform*>(transform().children())) World::Get().Destroy(&child->gameObject());
  nodesMap_.clear();
  allThingTypes_.clear();
  nodesCount_ = filledCount_ = 0;
  stagesPassed_ = 0;
  reportedFilled_ = false;
  if (patternConfig_) {
    const auto& nodes = patternConfig_->Nodes;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
      // Nodes without a kind are left out, but NodeIndex keeps the place in the config, which the
      // save record relies on. For kinds A, none, B the indexes are 0 and 2, and nodesCount_ is 2.
      if (!nodes[i].Thing) continue;
      KindNodes* kind = MutableNodesOf(nodes[i].Thing.get());
      if (!kind) kind = &nodesMap_.emplace_back(KindNodes{nodes[i].Thing, {}, 0, 0});
      kind->Nodes.push_back({nodes[i], i, nullptr});
      ++kind->FreeCount;
      ++nodesCount_;
    }
  }
  for (auto& kind : nodesMap_) allThingTypes_.insert(kind.Kind.get());
  UpdateState();
}

void ThingsPattern::BuildIncreasedCoefficients() {
  increasedPatterns_.clear();
  if (!patternConfig_) return;
  IncreasedPatternsController& controller = Game::IncreasedPatternsController();
  if (!controller.UseIncreasedData()) return;
  auto entries = controller.GetPatterns(*patternConfig_);
  if (!entries) return;
  for (auto& entry : *entries) {
    const std::string kindName = entry.ThingConfig ? entry.ThingConfig->name : std::string();
    // Zero and negative coefficients are refused; GetPatternValueWithCoefficient divides by the
    // coefficient.
    if (entry.IncreasedCoefficient <= 0) {
      Log::Error("Incorrect coefficient for thing config = " + kindName);
      continue;
    }
    // The first valid entry for a kind wins; later ones are logged and ignored.
    if (increasedPatterns_.count(entry.ThingConfig.get())) {
      Log::Error(Fmt("Already has config = {0}", kindName));
      continue;
    }
    increasedPatterns_[entry.ThingConfig.get()] = {0, entry.IncreasedCoefficient - 1, entry.IncreasedCoefficient};
  }
}

// ---- state ----

void ThingsPattern::UpdateState() {
  // Rebuilt from the free counts: a kind is required while at least one of its nodes is free.
  requiredThings_.clear();
  for (auto& kind : nodesMap_)
    if (kind.FreeCount > 0) requiredThings_.insert(kind.Kind.get());
}

void ThingsPattern::ReportProgress() {
  // One fill can finish several stages, hence the loop. Stages pass strictly in order: a later one
  // that is already complete waits for those before it.
  while (stagesPassed_ < stages_.size() && stages_[stagesPassed_].IsComplete(*this)) {
    production_trace::StageCompleted(*this, static_cast<int>(stagesPassed_), static_cast<int>(stages_.size()),
                                     stages_[stagesPassed_].stageName);
    ++stagesPassed_;
  }
  // The flag lets the filled event be traced once, although this runs after every later change
  // too.
  if (!reportedFilled_ && IsCompleted()) {
    reportedFilled_ = true;
    production_trace::PatternFilled(*this);
  }
}

// Counts the stages already complete without tracing them, so loading a save or marking the
// building does not log old progress as new.
void ThingsPattern::SyncStages() {
  stagesPassed_ = 0;
  while (stagesPassed_ < stages_.size() && stages_[stagesPassed_].IsComplete(*this)) ++stagesPassed_;
  reportedFilled_ = IsCompleted();
}

float ThingsPattern::FillRate() const {
  return nodesCount_ > 0 ? static_cast<float>(filledCount_) / static_cast<float>(nodesCount_) : 0.0f;
}

const ThingsPattern::KindNodes* ThingsPattern::NodesOf(const ThingConfig* kind) const {
  for (auto& k : nodesMap_)
    if (k.Kind.get() == kind) return &k;
  return nullptr;
}

ThingsPattern::KindNodes* ThingsPattern::MutableNodesOf(const ThingConfig* kind) {
  // Casting const away is valid because this method is not const, so the nodes belong to an object
  // that may be changed. It keeps the search in one place.
  return const_cast<KindNodes*>(static_cast<const ThingsPattern*>(this)->NodesOf(kind));
}

std::vector<std::pair<ThingConfigPtr, int>> ThingsPattern::NodesEstimatedCount() const {
  std::vector<std::pair<ThingConfigPtr, int>> counts;
  for (auto& kind : nodesMap_) counts.emplace_back(kind.Kind, kind.FreeCount);
  return counts;
}

int ThingsPattern::GetCountOfThings(const ThingConfig* kind) const {
  const KindNodes* nodes = NodesOf(kind);
  return nodes ? static_cast<int>(nodes->Nodes.size()) - nodes->FreeCount : 0;
}

float ThingsPattern::GetIncreasedPatternVisualCoefficient(const ThingConfig* kind) const {
  auto it = increasedPatterns_.find(kind);
  return it == increasedPatterns_.end() ? 1.0f : it->second.VisualPlacementCoefficient;
}

// Divides by the kind's coefficient and rounds up: 10 at 2.5 gives 4, and 10 at 3 gives 3.33 and
// so 4. A kind without a coefficient keeps its count.
int ThingsPattern::GetPatternValueWithCoefficient(int count, const ThingConfig* kind) const {
  return static_cast<int>(std::ceil(static_cast<float>(count) / GetIncreasedPatternVisualCoefficient(kind)));
}

// ---- filling ----

ThingsPattern::PatternNode* ThingsPattern::FirstFreeNode(KindNodes& kind) {
  while (kind.firstFreeHint < kind.Nodes.size() && kind.Nodes[kind.firstFreeHint].IsFilled()) ++kind.firstFreeHint;
  // The hint only moves forward, which works because nodes are emptied only by Initialize, which
  // also rebuilds them. Null means that the kind is full.
  return kind.firstFreeHint < kind.Nodes.size() ? &kind.Nodes[kind.firstFreeHint] : nullptr;
}

// The node must belong to `kind` and be free. Neither is checked, and filling a node twice would
// put FreeCount and filledCount_ out of step with the nodes.
void ThingsPattern::FillNode(KindNodes& kind, PatternNode& node, const ThingPtr& thing, bool fly) {
  node.CurrentThing = thing;
  --kind.FreeCount;
  ++filledCount_;
  if (fly)
    FlyToNode(node, thing);
  else
    ThingsPositionManager::Place(*thing, &transform(), node.Node.Position, node.Node.Rotation, node.Node.Scale);
}

void ThingsPattern::FlyToNode(const PatternNode& node, const ThingPtr& thing) {
  ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thing, &transform(), node.Node.Position,
                                    node.Node.Rotation, node.Node.Scale, std::nullopt, true);
}

// Gives the number of nodes one carried thing fills and keeps the fraction for the next call. At
// coefficient 2.5 the step is 1.5: the first call gives 1 + 1 and keeps 0.5, the second gives 1 +
// 2 and keeps 0, so two things fill 5 nodes. Each call advances this state, so it must be called
// once per thing.
int ThingsPattern::PlacementsFor(const ThingConfig* kind) {
  auto it = increasedPatterns_.find(kind);
  if (it == increasedPatterns_.end()) return 1;
  IncreasedPatternInfo& info = it->second;
  float value = info.CurrentValue + std::fabs(info.CoefficientPerPlacement);
  int count = info.CoefficientPerPlacement >= 0 ? 1 : 0;
  float whole = std::floor(value);
  info.CurrentValue = value - whole;
  // The limit is applied before the cast, since converting a float beyond the range of int is
  // undefined.
  return count + static_cast<int>(std::min(whole, kMaxPlacements));
}

// Narrows AllowToGrabThings for good: kinds no longer required are erased from it. The result
// refers to a live set, and UpdateState rebuilds requiredThings_, so use it before the next
// UpdateState.
const ThingConfigSet& ThingsPattern::AcceptedKinds() {
  if (!AllowToGrabThings) return requiredThings_;
  std::erase_if(*AllowToGrabThings, [&](const ThingConfig* kind) { return !requiredThings_.count(kind); });
  return *AllowToGrabThings;
}

// Each free node gets a new thing of its own kind. Coefficients and OnThingPlaced play no part,
// and listeners get one OnChange for the whole fill.
void ThingsPattern::ForceFill() {
  for (auto& kind : nodesMap_)
    for (auto& node : kind.Nodes)
      if (!node.IsFilled()) FillNode(kind, node, kind.Kind->CrateOne(transform().position(), transform().rotation()));
  UpdateState();
  ReportProgress();
  OnChange.SafeInvoke();
}

void ThingsPattern::MarkAsMainConstruction() {
  IsMainConstruction = true;
  // The order matters: GetPatternStages may build its fallback from the node map, and SyncStages
  // counts the stages set here.
  stages_ = GetPatternStages(*this);
  SyncStages();
  auto service = IBuildingInterstitials::Service();
  showAdsOnClearUnit = service && service->ShowAdsOnPutOnMainBuilding();
}

// ---- hand-over ----

void ThingsPattern::OnEnable() {
  // Without a trigger collider no unit can start a hand-over, but the pattern can still be filled
  // by ForceFill or by loading.
  auto* observer = triggerCollider ? GetOrAddComponent<OnTriggerObserver>(&triggerCollider->gameObject()) : nullptr;
  if (!observer) return;
  enterSubscription_ = observer->OnEnter.Subscribe(this, [this](OnTriggerObserver*, Collider* c) { OnUnitEnter(c); });
  exitSubscription_ = observer->OnExit.Subscribe(this, [this](OnTriggerObserver*, Collider* c) { OnUnitExit(c); });
}

void ThingsPattern::OnDisable() {
  enterSubscription_.Unsubscribe();
  exitSubscription_.Unsubscribe();
  // A unit whose hand-over ends here must not be left unpacking.
  units_.StopAll(*this, StopUnpacking);
}

void ThingsPattern::OnDestroy() { CleanUp(); }

// The interstitial subscription outlives OnDisable, so it is dropped at destruction; its handler
// captures this pattern.
void ThingsPattern::CleanUp() { interstitialSubscription_.Unsubscribe(); }

void ThingsPattern::OnUnitEnter(Collider* other) {
  Ref<BackPackController> backpack = BackPackController::Of(other);
  if (!backpack || !backpack->AbleBuildThings()) return;
  // A unit that enters again has its earlier hand-over stopped, and unpacking switched off, before
  // a new one starts.
  units_.Stop(*this, backpack.get(), StopUnpacking);
  units_.Restart(*this, backpack, HandOver(backpack));
}

void ThingsPattern::OnUnitExit(Collider* other) { units_.Stop(*this, BackPackController::Of(other), StopUnpacking); }

Routine ThingsPattern::HandOver(Ref<BackPackController> backpack) {
  // Asked once per entry, not per thing, and only for a UserUnit that carries something still
  // required.
  if (showAdsOnClearUnit && backpack->GetComponent<UserUnit>() && backpack->ContainsAnyThing(&requiredThings_))
    RequestInterstitial(*backpack);
  while (backpack) {
    // A lock, or a unit that cannot place yet, only pauses the hand-over until a later frame. A
    // main building does not ask CanPlace.
    if (isLocked_ || (!IsMainConstruction && !backpack->CanPlace())) {
      co_await NextFrame();
      continue;
    }
    const ThingConfigSet& accepted = AcceptedKinds();
    // The routine stays alive when nothing fits, so things the unit receives while standing here
    // are still taken.
    if (!backpack->ContainsAnyThing(&accepted)) {
      backpack->SetIsUnpacking(false);
      co_await NextFrame();
      continue;
    }
    backpack->SetIsUnpacking(true);
    ThingPtr carried = backpack->GetAnyThing(&accepted);
    ThingConfigPtr kind = carried->Config();
    int placements = PlacementsFor(kind.get());
    // PlacementsFor can return 0: at coefficient 0.5 the first thing gives a base of 0 and a whole
    // part of 0. The thing is then reported as placed and destroyed without filling a node.
    if (placements == 0) {
      OnThingPlaced.SafeInvoke(kind);
      PlayDropSound(backpack);
      carried->Destroy();
      co_await WaitSeconds(delay);
    }
    // Not null, because an accepted kind comes from requiredThings_, which is built from
    // nodesMap_.
    KindNodes* nodes = MutableNodesOf(kind.get());
    for (int placed = 0; placed < placements; ++placed) {
      PatternNode* node = FirstFreeNode(*nodes);
      // When the kind's free nodes run out, the placements left over are dropped.
      if (!node) break;
      // The carried thing itself fills the first node; further nodes get new things created at the
      // backpack.
      ThingPtr thing = placed == 0 ? carried : kind->CrateOne(backpack->transform().position(), kIdentity);
      FillNode(*nodes, *node, thing);
      OnThingPlaced.SafeInvoke(kind);
      PlayDropSound(backpack);
    }
    // The required kinds are refreshed before OnChange, so its handlers see which kinds are still
    // needed.
    UpdateState();
    ReportProgress();
    OnChange.SafeInvoke();
    co_await WaitSeconds(delay);
    co_await NextFrame();
  }
}

void ThingsPattern::RequestInterstitial(BackPackController& backpack) {
  lastBackPack_ = &backpack;
  auto service = IBuildingInterstitials::Service();
  if (!service || !service->AbleShowOnPutResourcesOnMainBuilding()) return;
  // Dropping the old subscription leaves one handler per request. The new one is made before the
  // advertisement is shown, so an event raised at once is not missed.
  interstitialSubscription_.Unsubscribe();
  interstitialSubscription_ =
      service->OnInterstitialTimePassed().Subscribe(this, [this](int seconds) { OnInterstitialTimePassed(seconds); });
  service->ShowPutResourcesOnMainBuildingInterstitial();
}

// Places up to one carried thing per second passed: with 30 seconds and 12 accepted things, at
// most 12 nodes are filled. It unsubscribes first, so each request is answered once.
void ThingsPattern::OnInterstitialTimePassed(int seconds) {
  interstitialSubscription_.Unsubscribe();
  Ref<BackPackController> backpack = lastBackPack_;
  if (!backpack) return;
  // A copy, because the loop below erases kinds from it as they fill up.
  ThingConfigSet accepted = requiredThings_;
  if (AllowToGrabThings)
    std::erase_if(accepted, [&](const ThingConfig* kind) { return !AllowToGrabThings->count(kind); });
  for (int i = 0; i < seconds && backpack->ContainsAnyThing(&accepted); ++i) {
    ThingPtr thing = backpack->GetAnyThing(&accepted);
    KindNodes* nodes = MutableNodesOf(thing->Config().get());
    // FirstFreeNode finds a node here, since a kind leaves `accepted` as soon as its last node is
    // filled.
    FillNode(*nodes, *FirstFreeNode(*nodes), thing);
    OnThingPlaced.SafeInvoke(thing->Config());
    if (nodes->FreeCount == 0) {
      UpdateState();
      accepted.erase(nodes->Kind.get());
    }
  }
  UpdateState();
  ReportProgress();
  OnChange.SafeInvoke();
  lastBackPack_.reset();
}

// ---- saving ----

PatternSaveData ThingsPattern::GetSaveData() const {
  PatternSaveData record;
  // A completed pattern saves just the flag; LoadSaveData then fills every node without needing
  // indexes.
  record.IsCompleted = IsCompleted();
  if (record.IsCompleted) return record;
  for (auto& kind : nodesMap_)
    for (auto& node : kind.Nodes)
      if (node.IsFilled()) record.Indexes->push_back(node.NodeIndex);
  return record;
}

void ThingsPattern::LoadSaveData(const PatternSaveData* record) {
  Initialize();
  // Without a record the pattern stays as empty as Initialize left it, and OnChange is not raised.
  if (!record) return;
  // The set merges repeated indexes and makes the test per node quick. An index that matches no
  // node has no effect.
  std::set<std::int32_t> listed;
  if (record->Indexes) listed.insert(record->Indexes->begin(), record->Indexes->end());
  // Under an inactive pattern a thing is placed at once, as hidden as its parent.
  bool fly = gameObject().activeInHierarchy();
  for (auto& kind : nodesMap_)
    for (auto& node : kind.Nodes)
      if ((record->IsCompleted || listed.count(node.NodeIndex)) && !node.IsFilled())
        FillNode(kind, node, kind.Kind->CrateOne(transform().position(), transform().rotation()), fly);
  UpdateState();
  SyncStages();
  OnChange.SafeInvoke();
}

void ThingsPattern::Load() {
  LoadSaveData(FindEntry(Game::SavesController().ActiveSaveData().Patterns, GetSaveName()));
}

void ThingsPattern::UpdateSavableData() {
  if (!patternConfig_) return;
  Game::SavesController().ActiveSaveData().AddPattern(GetSaveName(), GetSaveData());
}

}  // namespace by
