/*
 * Runs a list of tutorial steps and aims one arrow at what the first active step needs. Start
 * subscribes to the game's events, loads the stored completions and makes a first pass. Events
 * then lower a step's count or mark it completed, and ProcessActiveTutorials closes finished
 * steps, rebuilds the active list and has UpdateTutorial aim or hide the arrow. A step's id is its
 * position in steps; the two id lists and the saved record all hold such positions, so reordering
 * the steps changes what a stored id means.
 */
#include "quests/tutorial_controller.h"

#include <algorithm>

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/user_unit.h"
#include "mining/mining_zone_spawner.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/things_pattern.h"
#include "quests/base_quest.h"
#include "quests/tutorial_saved_data_controller.h"
#include "quests/tutorial_trace.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(TutorialController);

const std::vector<std::pair<TutorialStepType, const char*>>* EnumNames<TutorialStepType>::Get() {
  static const std::vector<std::pair<TutorialStepType, const char*>> names = {
      {TutorialStepType::CollectIngredients, "CollectIngredients"},
      {TutorialStepType::BuildSomething, "BuildSomething"},
      {TutorialStepType::FactoryStep, "FactoryStep"},
      {TutorialStepType::PutThingsInBuilding, "PutThingsInBuilding"},
      {TutorialStepType::UpgradeCharacter, "UpgradeCharacter"}};
  return &names;
}

TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::Start() {
  auto* unit = World::Get().FindObjectOfType<UserUnit>();
  inGameController = InGameControllerBase::Find();
  // Without a player there is nobody to teach: the object switches itself off before anything is
  // subscribed.
  if (!unit) {
    gameObject().SetActive(false);
    return;
  }
  unit_ = unit;
  userBackPack = unit->GetComponent<BackPackController>();
  tempTarget_ = World::Get().CreateObject(gameObject().name + "ArrowPoint", &transform());
  // All steps count as active for now. The pass at the end of Start replaces this list once the
  // stored completions are known.
  for (int id = 0; id < static_cast<int>(steps.size()); ++id) {
    notCompletedStepsIds.push_back(id);
    activeStepsIds.push_back(id);
    Subscribe(id);
  }
  savedData = std::make_unique<TutorialSavedDataController>(World::Get().activeSceneName());
  savedData->Load();
  // The flag is set directly, not through MarkStepAsCompleted, so loading neither writes nor
  // traces a completion again. Stored ids outside the list are skipped.
  for (int id : savedData->CompletedIds)
    if (id >= 0 && id < static_cast<int>(steps.size())) steps[id].IsCompleted = true;
  if (userBackPack) {
    subscriptions_.push_back(
        userBackPack->OnThingAdded.Subscribe(this, [this](const ThingPtr& t) { OnThingAdded(t); }));
    subscriptions_.push_back(
        userBackPack->OnThingRemoved.Subscribe(this, [this](const ThingPtr&) { UpdateTutorial(); }));
  }
  subscriptions_.push_back(InGameControllerBase::Follow(
      *this, [this](GameState) { UpdateTutorial(); }, false));
  // Closes the steps just loaded as completed, and also those whose goal the scene already meets,
  // such as a construction that is already built.
  ProcessActiveTutorials();
}

// The handlers are not given the id: they look through the step lists themselves, so an event that
// comes while a step still waits does not lower its count.
void TutorialController::Subscribe(int id) {
  TutorialStep& step = steps[id];
  switch (step.StepType) {
    case TutorialStepType::BuildSomething:
      if (step.EstimatedConstruction)
        subscriptions_.push_back(
            step.EstimatedConstruction->OnBuilt.Subscribe(this, [this] { ProcessActiveTutorials(); }));
      break;
    case TutorialStepType::FactoryStep:
      if (FactoryController* factory = step.FactoryInfo.EstimatedFactory.get()) {
        subscriptions_.push_back(
            factory->OnPlaced.Subscribe(this, [this](const ThingConfigPtr& k) { OnFactoryPlaced(k); }));
        subscriptions_.push_back(
            factory->OnPicked.Subscribe(this, [this](const ThingConfigPtr& k) { OnFactoryPicked(k); }));
        subscriptions_.push_back(factory->OnProduced.Subscribe(this, [this] { ProcessActiveTutorials(); }));
      }
      break;
    case TutorialStepType::PutThingsInBuilding: {
      ThingsPattern* pattern = step.estimatedPattern.get();
      // Each pattern is subscribed once, by the first step that names it. The handler lowers the
      // count of all matching active steps, so a second subscription would take off two for one
      // placed thing.
      bool seen = false;
      for (int other = 0; other < id; ++other)
        if (steps[other].StepType == TutorialStepType::PutThingsInBuilding && steps[other].estimatedPattern == pattern)
          seen = true;
      if (pattern && !seen)
        subscriptions_.push_back(
            pattern->OnThingPlaced.Subscribe(this, [this](const ThingConfigPtr& k) { OnThingPlacedToPattern(k); }));
      break;
    }
    case TutorialStepType::UpgradeCharacter:
      // One subscription serves all upgrade steps, as OnUpgrade completes the active ones
      // together.
      if (!upgradeSubscription_.active())
        upgradeSubscription_ = Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(
            this, [this](UpgradeType) { OnUpgrade(); });
      break;
    case TutorialStepType::CollectIngredients:
      break;
  }
}

void TutorialController::OnDestroy() { upgradeSubscription_.Unsubscribe(); }

const TutorialStep* TutorialController::CurrentStep() const {
  return activeStepsIds.empty() ? nullptr : &steps[activeStepsIds.front()];
}

bool TutorialController::IsActive(int id) const {
  return std::find(activeStepsIds.begin(), activeStepsIds.end(), id) != activeStepsIds.end();
}

int TutorialController::Held(const ThingConfig* kind) const {
  return userBackPack ? userBackPack->CountOfThings(kind) : 0;
}

// ---- steps ----

bool TutorialController::CheckCompleted(TutorialStep& step) const {
  switch (step.StepType) {
    case TutorialStepType::BuildSomething:
      return step.EstimatedConstruction && step.EstimatedConstruction->IsCompleted();
    case TutorialStepType::FactoryStep:
      // Only the picked count finishes a factory step; the placed count merely steers the arrow in
      // AimFactory.
      return step.FactoryInfo.PickedFromFactoryCount <= 0;
    case TutorialStepType::PutThingsInBuilding:
      return step.ThingsCountToFinish <= 0 || NothingLeftToPut(step);
    // Collect and upgrade steps are not polled: OnThingAdded and OnUpgrade mark them instead.
    default:
      return false;
  }
}

// A step's count starts afresh with every load: after a restart it may ask for more than the building
// still takes, and would otherwise hold the arrow on it for good.
bool TutorialController::NothingLeftToPut(const TutorialStep& step) const {
  const ThingsPattern* pattern = step.estimatedPattern.get();
  // With no pattern, kind or nodes to judge by, the step stays open and only its own count can
  // finish it.
  if (!pattern || !step.EstimatedThingConfig || pattern->NodesMap().empty()) return false;
  const ThingsPattern::KindNodes* nodes = pattern->NodesOf(step.EstimatedThingConfig.get());
  // Say a step asks for 5 and 3 were placed before a restart, leaving 2 free nodes. Two more bring
  // the count only to 3, but FreeCount is then 0 and the step finishes. A kind the pattern has no
  // nodes for ends it too.
  return !nodes || nodes->FreeCount == 0;
}

void TutorialController::ProcessActiveTutorials() {
  bool closed = true;
  while (closed) {
    closed = false;
    // Waiting steps are checked as well as active ones, so something built ahead of its turn is
    // not asked for later.
    for (int id : notCompletedStepsIds) {
      TutorialStep& step = steps[id];
      if (!step.IsCompleted && CheckCompleted(step)) MarkStepAsCompleted(id);
      if (step.IsCompleted) {
        CloseStep(id);
        closed = true;
        // CloseStep erases from the list being walked, so the walk must stop and start again. Each
        // restart has removed at least one id, so the loop ends.
        break;
      }
    }
  }
  RebuildActive();
  UpdateTutorial();
}

void TutorialController::CloseStep(int id) {
  auto drop = [this](int which) { std::erase(notCompletedStepsIds, which); };
  // Steps closed this way are neither marked nor saved. After a restart they are dropped again
  // when the stored step that closes them is processed.
  for (int which : steps[id].ClosedTutorialsOnComplete) drop(which);
  drop(id);
}

void TutorialController::RebuildActive() {
  activeStepsIds.clear();
  for (int id : notCompletedStepsIds) {
    // A step waits while one of the steps it names is still in the open list. A named step that
    // was dropped without being completed therefore no longer holds it back.
    bool waiting = std::any_of(steps[id].FinishedTutorialsToStart.begin(), steps[id].FinishedTutorialsToStart.end(),
                               [this](int need) {
                                 return std::find(notCompletedStepsIds.begin(), notCompletedStepsIds.end(), need) !=
                                        notCompletedStepsIds.end();
                               });
    if (!waiting) activeStepsIds.push_back(id);
  }
  // The pass runs after many events, so the start is traced only when the first active step
  // changes.
  if (activeStepsIds.empty() || activeStepsIds.front() == tracedStep_) return;
  tracedStep_ = activeStepsIds.front();
  TraceTutorial("step_started", {{"id", tracedStep_}, {"step", steps[tracedStep_].name}});
}

void TutorialController::MarkStepAsCompleted(int id) {
  if (id < 0 || id >= static_cast<int>(steps.size())) return;
  // Neither id list changes here: the step is closed by the next ProcessActiveTutorials, which
  // callers run after marking.
  steps[id].IsCompleted = true;
  if (savedData) savedData->AddCompletedId(id);
  TraceTutorial("step_completed", {{"id", id}, {"step", steps[id].name}});
}

// ---- events ----

void TutorialController::OnThingAdded(const ThingPtr& thing) {
  bool any = false;
  for (int id : std::vector<int>(activeStepsIds)) {
    TutorialStep& step = steps[id];
    if (step.StepType != TutorialStepType::CollectIngredients ||
        step.EstimatedThingConfig.get() != thing->Config().get())
      continue;
    // The count is what the player holds now, not what was collected in total: with a goal of 5,
    // holding 4 keeps the step open however many were spent before.
    if (Held(step.EstimatedThingConfig.get()) < step.ThingsCountToFinish) continue;
    MarkStepAsCompleted(id);
    any = true;
  }
  if (any) ProcessActiveTutorials();
  // Needed even when no step was completed, as the new thing may change where the arrow should
  // point.
  UpdateTutorial();
}

void TutorialController::OnThingPlacedToPattern(const ThingConfigPtr& kind) {
  // Counts may pass below zero, which is why the checks use <= 0 rather than equality.
  for (int id : activeStepsIds)
    if (steps[id].StepType == TutorialStepType::PutThingsInBuilding && steps[id].EstimatedThingConfig == kind)
      --steps[id].ThingsCountToFinish;
  ProcessActiveTutorials();
}

void TutorialController::OnFactoryPlaced(const ThingConfigPtr& kind) {
  for (int id : activeStepsIds)
    if (steps[id].StepType == TutorialStepType::FactoryStep && steps[id].FactoryInfo.PlacedThingConfig == kind)
      --steps[id].FactoryInfo.PlacedToFactoryCount;
  // Placing cannot finish a factory step by itself, but the pass also aims the arrow anew.
  ProcessActiveTutorials();
}

void TutorialController::OnFactoryPicked(const ThingConfigPtr& kind) {
  for (int id : activeStepsIds)
    if (steps[id].StepType == TutorialStepType::FactoryStep && steps[id].FactoryInfo.PickedThingConfig == kind)
      --steps[id].FactoryInfo.PickedFromFactoryCount;
  ProcessActiveTutorials();
}

void TutorialController::OnUpgrade() {
  // One upgrade is enough, so listening ends before the steps are marked.
  upgradeSubscription_.Unsubscribe();
  for (int id : std::vector<int>(activeStepsIds))
    if (steps[id].StepType == TutorialStepType::UpgradeCharacter) MarkStepAsCompleted(id);
  ProcessActiveTutorials();
}

// ---- the arrow ----

IDestinationArrow* TutorialController::Arrow() const {
  return arrow ? arrow->GetComponent<IDestinationArrow>() : nullptr;
}

void TutorialController::UpdateTutorial() {
  const TutorialStep* step = CurrentStep();
  // Outside play the arrow is hidden; the state subscription made in Start calls this again when
  // the state changes.
  if (!step || !inGameController || inGameController->GameState() != GameState::InGame) return HideArrow();
  switch (step->StepType) {
    case TutorialStepType::CollectIngredients:
      return AimAtSource(step->EstimatedThingConfig);
    case TutorialStepType::BuildSomething:
      return AimBuild(*step);
    case TutorialStepType::FactoryStep:
      return AimFactory(*step);
    case TutorialStepType::PutThingsInBuilding:
      if (step->estimatedPattern) AimAt(&step->estimatedPattern->transform());
      return;
    case TutorialStepType::UpgradeCharacter:
      return;  // the upgrade merchant comes with the creatures
  }
  HideArrow();
}

void TutorialController::AimBuild(const TutorialStep& step) {
  BuildableConstruction* site = step.EstimatedConstruction.get();
  ThingsPattern* pattern = site ? site->ThingsPattern() : nullptr;
  if (!pattern) return;
  const ThingConfigSet& required = site->RequiredThings();
  for (const auto& nodes : pattern->NodesMap()) {
    // Kinds the site does not require, or of which the player holds at least one, are passed over.
    // The first kind left sends the arrow to its source; if none is left, the arrow goes to the
    // site.
    if (!required.count(nodes.Kind.get()) || Held(nodes.Kind.get()) > 0) continue;
    return AimAtSource(nodes.Kind);
  }
  AimAt(&site->transform());
}

void TutorialController::AimFactory(const TutorialStep& step) {
  FactoryController* factory = step.FactoryInfo.EstimatedFactory.get();
  if (!factory) return;
  const TutorialFactoryInfo& info = step.FactoryInfo;
  // Things waiting at the output are enough to finish: with 3 still to pick and 3 lying there, the
  // arrow goes straight to them.
  if (info.PickedFromFactoryCount - factory->OutThingsCount() <= 0) return AimAt(factory->OutThingsPosition());
  ThingConfigPtr input = factory->FirstInThingConfig();
  // Things already in the factory reduce what must be carried. With 4 still to place and 1 inside,
  // 3 are needed: holding 2 sends the arrow to the source, holding 3 to the input.
  if (input && Held(input.get()) < info.PlacedToFactoryCount - factory->InThingsCount()) return AimAtSource(input);
  // Once everything has been placed, the arrow waits at the output for the product.
  AimAt(info.PlacedToFactoryCount <= 0 ? factory->OutThingsPosition() : factory->InThingsPosition());
}

MiningZoneSpawner* TutorialController::SpawnerOf(const ThingConfigPtr& kind) {
  auto known = activeSpawners.find(kind.get());
  // The spawner found first is kept for its kind even if the player later moves nearer to another.
  // An empty reference leads to a new search.
  if (known != activeSpawners.end() && known->second) return known->second.get();
  MiningZoneSpawner* best = nullptr;
  float bestDistance = 0;
  Vec3 from = unit_ ? unit_->transform().position() : Vec3(0);
  for (MiningZoneSpawner* spawner : World::Get().FindObjectsOfType<MiningZoneSpawner>()) {
    std::vector<ThingConfigPtr> yields = spawner->GetEstimatedThings();
    // Only a spawner yielding exactly this one kind will do; a mixed one could give something
    // else.
    if (yields.size() != 1 || yields.front() != kind) continue;
    Vec3 d = spawner->transform().position() - from;
    // Squared distance orders the spawners just as well and needs no root.
    float distance = glm::dot(d, d);
    if (!best || distance < bestDistance) best = spawner, bestDistance = distance;
  }
  if (best) activeSpawners[kind.get()] = best;
  return best;
}

void TutorialController::AimAtSource(const ThingConfigPtr& kind) {
  MiningZoneSpawner* spawner = kind ? SpawnerOf(kind) : nullptr;
  // The previous zone is let go first, so at most one zone triggers updates.
  lastMiningZone_.Unsubscribe();
  if (!spawner || !unit_) return;
  IMiningZone* zone = spawner->GetClosestZone(unit_->transform().position());
  if (!zone) return;
  // When the zone changes, the closest one is chosen again through UpdateTutorial.
  lastMiningZone_ = zone->OnChange().Subscribe(this, [this](IMiningZone*) { UpdateTutorial(); });
  AimAt(&zone->ZoneObject().transform());
}

void TutorialController::AimAt(Transform* target) {
  // Recorded even if there is no arrow component, so ArrowTarget still tells where the tutorial
  // points.
  arrowTarget_ = target ? &target->gameObject() : nullptr;
  if (IDestinationArrow* a = Arrow()) a->SetTarget(target);
}

// The arrow takes a transform, so a bare point is marked by moving one helper object there. The
// helper exists only after Start.
void TutorialController::AimAt(Vec3 point) {
  if (!tempTarget_) return;
  tempTarget_->transform().SetPosition(point);
  AimAt(&tempTarget_->transform());
}

void TutorialController::HideArrow() {
  arrowTarget_ = nullptr;
  // Otherwise a change in the last zone would keep calling UpdateTutorial while nothing is shown.
  lastMiningZone_.Unsubscribe();
  if (IDestinationArrow* a = Arrow()) a->Hide();
}

}  // namespace by
