/*
 * Turns racers walking over a bridge into rows of coloured steps and holds each one back with a
 * wall of its own. Entering the trigger creates an updater for the racer; each frame it may lay or
 * replace one step, then moves the wall if a step was laid or the racer's index changed. The steps
 * are shared by all racers, while walls and the closed state are kept per racer. Leaving at the
 * far end closes the bridge for that racer and raises an event.
 */
#include "race/bridge_controller.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "production/building_hooks.h"
#include "race/racer_colour.h"
#include "things/back_pack_controller.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(BridgeController);

namespace {

IDropItemSound* DropSoundOf(GameObject& racer) {
  for (auto& c : racer.components())
    if (auto* s = dynamic_cast<IDropItemSound*>(c.get())) return s;
  return nullptr;
}

}  // namespace

void BridgeController::Awake() {
  if (trigger) trigger->gameObject().tag = BRIDGE_TAG;
  FindSceneService(positionManager_);
}

Vec3 BridgeController::StartPoint() const { return startPoint ? startPoint->transform().position() : transform().position(); }
Vec3 BridgeController::EndPoint() const { return endPoint ? endPoint->transform().position() : transform().position(); }
BridgeLine BridgeController::Line() const { return {StartPoint(), EndPoint(), targetCount}; }

int BridgeController::GetThingsCount(const ThingConfig* kind) const {
  // Emptied steps are skipped, so the result can be lower than TotalThingsCount.
  return static_cast<int>(std::count_if(currentThings_.begin(), currentThings_.end(),
                                        [&](const ThingPtr& t) { return t && t->Config().get() == kind; }));
}

bool BridgeController::FinishedForConfig(const ThingConfig* kind) const {
  return TotalThingsCount() >= targetCount && currentThings_.back() && currentThings_.back()->Config().get() == kind;
}

bool BridgeController::FullyCompletedForSomeone() const {
  if (TotalThingsCount() < targetCount || !currentThings_.front()) return false;
  // Compares with the total, so one foreign or emptied step is enough to fail: 9 of 10 in one
  // colour is not complete.
  return GetThingsCount(currentThings_.front()->Config().get()) == TotalThingsCount();
}

bool BridgeController::IsClosedFor(const BackPackController* racer) const {
  auto it = walls_.find(racer);
  return it != walls_.end() && it->second.Closed;
}

GameObject* BridgeController::WallOf(const BackPackController* racer) const {
  auto it = walls_.find(racer);
  return it == walls_.end() ? nullptr : it->second.WallCollider.get();
}

void BridgeController::OnTriggerEnter(Collider* other) {
  BackPackController* racer = BackPackController::Of(other);
  if (!racer || IsClosedFor(racer)) return;
  // A fresh updater has started unset, so the next Update places the wall before anything is laid.
  updaters_[racer] = Updater{racer};
}

void BridgeController::OnTriggerExit(Collider* other) {
  BackPackController* racer = BackPackController::Of(other);
  // A racer without an updater, such as one already closed out, stops here. With a targetCount of
  // 10, leaving at index 9 or beyond closes the bridge, while going back off the start leaves it
  // open.
  if (!racer || !updaters_.erase(racer)) return;
  if (Line().IndexOf(racer->transform().position()) >= targetCount - 1) CloseFor(racer);
}

void BridgeController::Update() {
  // The iterator moves on only when nothing was erased, since erase already returns the next
  // entry. Racers that no longer exist are dropped here.
  for (auto it = updaters_.begin(); it != updaters_.end();) {
    if (!it->second.racer) {
      it = updaters_.erase(it);
      continue;
    }
    Run(it->second);
    ++it;
  }
}

void BridgeController::Run(Updater& updater) {
  BackPackController& racer = *updater.racer;
  if (!updater.started) {
    updater.started = true;
    RepositionWall(racer);
  }
  int r = Line().RoundedIndexOf(racer.transform().position());
  bool indexChanged = r + 1 != updater.lastIndex;
  updater.lastIndex = r + 1;
  // Laying comes before the wall is moved, so that the wall's new place takes the fresh step into
  // account.
  if (ThingPtr laid = TryLayStep(racer)) {
    OnThingPlaced.Invoke(this, laid);
    if (auto* sound = DropSoundOf(racer.gameObject())) sound->PlayDropItem();
    RepositionWall(racer);
  } else if (indexChanged) {
    RepositionWall(racer);
  }
}

ThingPtr BridgeController::TryLayStep(BackPackController& racer) {
  BridgeLine line = Line();
  int r = line.RoundedIndexOf(racer.transform().position());
  // The step ahead of the racer. At rounded index -1 this is step 0, so the first step is laid
  // just before the bridge; at 9 of 10 it is 10 and nothing more is laid.
  int a = r + 1;
  bool facesAlong = glm::dot(racer.transform().forward(), line.end - line.start) > 0;
  if (a < 0 || !facesAlong || racer.IsEmpty() || a >= targetCount) return nullptr;
  // Looks at the step underfoot first, then the one ahead, and returns after one change. With 3
  // own steps and the racer on index 2, step 2 is kept and step 3 is added.
  for (int i = std::clamp(r, 0, targetCount - 1); i <= a; ++i) {
    if (i >= TotalThingsCount()) {
      // A racer that stepped onto the bridge past its start still lays the next step in the row.
      ThingPtr thing = racer.GetAnyThing(nullptr);
      currentThings_.push_back(thing);
      FlyIntoStep(thing, TotalThingsCount() - 1);
      return thing;
    }
    const ThingConfig* kind = racer.GetAnyThingConfig(nullptr);
    ThingPtr& step = currentThings_[i];
    if (kind && (!step || step->Config().get() != kind)) {
      if (step) {
        // The old step shrinks to zero scale, and its destruction is delayed by the same time so
        // that it is not cut short. The slot is released at once for the new thing.
        ThingsPositionManager::FlyOrPlace(positionManager_.get(), step, &transform(), step->LocalPosition(), Vec3(0),
                                          Vec3(0), kOverwriteTime);
        step->Destroy(kOverwriteTime);
        step.reset();
      }
      step = racer.GetAnyThing(nullptr);
      FlyIntoStep(step, i);
      return step;
    }
  }
  return nullptr;
}

void BridgeController::FlyIntoStep(const ThingPtr& thing, int i) {
  // The target is given in the bridge's local space, to match the transform passed with it.
  Vec3 local = transform().InverseTransformPoint(Line().StepPosition(i));
  ThingsPositionManager::FlyOrPlace(positionManager_.get(), thing, &transform(), local, Vec3(0), thing->LocalScale(),
                                    FLY_TIME, true);
}

void BridgeController::RepositionWall(BackPackController& racer) {
  if (!walls_.count(&racer)) AddUnit(&racer);
  UnitData& unit = walls_[&racer];
  if (unit.Closed || !unit.WallCollider) return;
  BridgeLine line = Line();
  float p = line.IndexOf(racer.transform().position());
  int r = RoundToInt(p);
  ThingConfig* colour = RacerColour(racer);
  int w = r;
  // Follows the unbroken run of own steps from the racer onwards; a foreign or emptied step ends
  // it. At index 2 with own steps 0 to 4, w becomes 4 and the wall goes to 5.
  for (int i = std::max(r, 0); i < TotalThingsCount() && currentThings_[i] && currentThings_[i]->Config().get() == colour;
       ++i)
    w = i;
  int t = w + 1;
  int c = line.RoundedIndexOf(unit.WallCollider->transform().position());
  // Applies only when the wall would move back towards the racer, and keeps it a little further
  // off where steps exist. At p = 2.4 with 6 steps and the wall at 5, t rises from 3 to 4.
  if (t < c) t = std::max(t, std::clamp(RoundToInt(p + 1.5f), 0, TotalThingsCount()));
  unit.WallCollider->transform().SetPosition(line.StepPosition(t));
  // Once the own run reaches the last step, t equals targetCount and the wall is switched off, so
  // the racer can walk off the end.
  unit.WallCollider->SetActive(t < targetCount);
}

// Without a template: a box across a bridge of the usual width. Thick enough that a racer it holds stays
// more than half a step short of it, so the racer never counts as standing on the step behind the wall.
GameObject* BridgeController::PlainWall() {
  GameObject* wall = World::Get().CreateObject("BridgeWall", &transform());
  wall->AddComponent<BoxCollider>()->size = Vec3(4, 4, kPlainWallThickness);
  return wall;
}

void BridgeController::AddUnit(BackPackController* racer) {
  if (walls_.count(racer)) return;
  GameObject* wall = wallTemplate ? Instantiate(wallTemplate, &transform()) : PlainWall();
  // Points the wall's forward axis along the bridge. The plain box needs this, because its
  // thickness is its z size.
  wall->transform().SetRotation(LookRotation(EndPoint() - StartPoint(), kUp));
  walls_[racer] = UnitData{wall, false};
  registered_.push_back(racer);
  auto* newMover = racer->gameObject().GetComponent<Collider>();
  auto* newWall = wall->GetComponent<Collider>();
  // Exempts collisions in both directions, so each racer is held only by its own wall. A third
  // racer with two others present makes up to four exempt pairs; its own wall is skipped and stays
  // solid to it.
  for (auto& other : registered_) {
    if (!other || other.get() == racer) continue;
    auto* otherMover = other->gameObject().GetComponent<Collider>();
    GameObject* otherWall = WallOf(other.get());
    if (newMover && otherWall && otherWall->GetComponent<Collider>())
      Physics::IgnoreCollision(newMover, otherWall->GetComponent<Collider>());
    if (newWall && otherMover) Physics::IgnoreCollision(newWall, otherMover);
  }
}

void BridgeController::CloseFor(BackPackController* racer) {
  AddUnit(racer);
  UnitData& unit = walls_[racer];
  if (unit.Closed) return;
  // From here on RepositionWall leaves this wall alone, so it stays at the last step and bars the
  // way back. The early return above makes the event fire once per racer.
  unit.Closed = true;
  if (unit.WallCollider) {
    unit.WallCollider->transform().SetPosition(Line().StepPosition(targetCount - 1));
    unit.WallCollider->SetActive(true);
  }
  OnClosedFor.Invoke(this, racer);
}

}  // namespace by
