/*
 * Tracks dropped things from AddItem until a unit takes them, they turn into coins, or they are
 * destroyed. Each frame Update drops destroyed things, spins the rest and records their positions,
 * then lets every enabled unit collect what lies in its radius. CollectFor chooses and HandTo
 * delivers; StopTracking in between keeps a later unit from getting the same thing.
 */
#include "things/drop_item_controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/game_config.h"
#include "core/player_money_controller.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "things/drop_item_pick_up_unit.h"
#include "things/scene_lookup.h"
#include "things/thing_sizes.h"
#include "things/thing_sounds.h"
#include "things/things_position_manager.h"
#include "ui/money_info_block.h"

namespace by {

BY_COMPONENT(DropItemController);

void DropItemController::Awake() {
  if (const auto& config = Game::GameConfig().DropItemConfig)
    for (auto& info : config->ConvertInfos)
      if (info.ThingConfig) convertMap_[info.ThingConfig.get()] = info;
  FindSceneService(positionManager_);
  // Inactive included: the counter may be hidden, or not yet awake.
  moneyInfoBlock_ = FindObjectOfType<MoneyInfoBlock>(true);
}

void DropItemController::AddItem(const ThingPtr& item, std::optional<Vec3> customPosition, float pickUpLockTime) {
  if (!item) return;
  item->SetState(ThingState::Dropped);
  // The lock is stored as an absolute time: a lock of 1.5 set at time 10 ends at 11.5.
  observableThings.push_back({item, Time::time() + pickUpLockTime, item->Position()});
  Vec3 at = item->Position();
  // Without a given spot a thing at x 1, z 2 with a radius of 3 lands at x 4, z 5.
  Vec3 spot = customPosition.value_or(Vec3(at.x + transferRadius, kLandingHeight, at.z + transferRadius));
  ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), item, &transform(), spot, Vec3(0),
                                    GlobalConstants::Things::GROUND_SIZE, std::nullopt, true);
  // The newest thing is at the back, so it goes last; with a limit of 0 or less it is destroyed
  // too.
  while (static_cast<int>(observableThings.size()) > std::max(maxCount, 0)) {
    ThingPtr oldest = observableThings.front().Thing;
    observableThings.erase(observableThings.begin());
    oldest->Destroy();
  }
}

void DropItemController::AddPickUpUnit(DropItemPickUpUnit* unit) {
  // Units register from both OnEnable and Start, so duplicates must be ignored.
  if (unit && std::find(units_.begin(), units_.end(), Ref<DropItemPickUpUnit>(unit)) == units_.end())
    units_.push_back(unit);
}

void DropItemController::RemovePickUpUnit(DropItemPickUpUnit* unit) {
  // Also clears out references to units that no longer exist.
  std::erase_if(units_, [&](const Ref<DropItemPickUpUnit>& u) { return !u || u.get() == unit; });
}

std::vector<ThingPtr> DropItemController::GetActiveThings() const {
  std::vector<ThingPtr> out;
  out.reserve(observableThings.size());
  for (auto& tracked : observableThings) out.push_back(tracked.Thing);
  return out;
}

bool DropItemController::ContainsThing(const Thing* thing) const {
  return std::any_of(observableThings.begin(), observableThings.end(),
                     [&](const TrackedThing& t) { return t.Thing.get() == thing; });
}

void DropItemController::StopTracking(const Thing* thing) {
  std::erase_if(observableThings, [&](const TrackedThing& t) { return t.Thing.get() == thing; });
}

void DropItemController::Update() {
  // A thing whose visual went with its scene is no longer on the ground.
  std::erase_if(observableThings, [](const TrackedThing& t) { return t.Thing->IsDestroyed(); });
  SpinAndLocate(Time::deltaTime());
  // Units may be disabled by what a hand-over triggers: walk a copy.
  auto units = units_;
  for (auto& unit : units)
    if (unit && unit->isActiveAndEnabled()) CollectFor(*unit);
}

void DropItemController::SpinAndLocate(float dt) {
  // Scaled by frame time, so the speed does not depend on the frame rate: 0.02 seconds turns a
  // thing by 0.9 degrees.
  Quat turn = AngleAxis(kSpinDegreesPerSecond * dt, kUp);
  for (auto& tracked : observableThings) {
    tracked.Thing->SetRotation(turn * tracked.Thing->Rotation());
    tracked.spot = tracked.Thing->Position();
  }
}

void DropItemController::CollectFor(DropItemPickUpUnit& unit) {
  double now = Time::time();
  Vec3 at = unit.transform().position();
  float sqrRadius = unit.PickUpRadius() * unit.PickUpRadius();
  // Candidates are gathered first because HandTo erases from observableThings, which would break a
  // loop over it.
  removableThings_.clear();
  for (auto& tracked : observableThings) {
    Vec3 d = tracked.spot - at;
    // Compares squared lengths, height included. With a radius of 2 the limit is 4, and a thing
    // exactly 2 away is not taken.
    if (now >= tracked.PickUpLockTime && glm::dot(d, d) < sqrRadius) removableThings_.push_back(tracked.Thing);
  }
  for (auto& thing : removableThings_) HandTo(unit, thing);
  removableThings_.clear();
}

void DropItemController::HandTo(DropItemPickUpUnit& unit, const ThingPtr& thing) {
  auto convert = convertMap_.find(thing->Config().get());
  // Coins need no free cell, so this comes before CanAddThing and a full backpack does not block
  // the conversion.
  if (unit.ThingContainerType() == ThingContainerType::UserUnit && convert != convertMap_.end()) {
    int amount = convert->second.ToSoftCurrency;
    Game::PlayerMoneyController().AddMoney(amount, "pickupResource", true);
    StopTracking(thing.get());
    // Needs the thing's position, so it must run before Destroy.
    if (moneyInfoBlock_) moneyInfoBlock_->SpawnMoneyAtWorld(thing->Position(), 1, amount);
    thing->Destroy();
    if (auto* sounds = unit.CharacterSoundsController()) sounds->PlayPickItem();
    return;
  }
  // A refused thing stays tracked on the ground and is tried again next frame.
  if (!unit.CanAddThing(thing.get())) return;
  thing->SetState(ThingState::Default);
  // Tracking ends before the hand-over, so the spin no longer turns a thing that belongs to the
  // unit's holder.
  StopTracking(thing.get());
  unit.AddThing(thing, true);
}

}  // namespace by
