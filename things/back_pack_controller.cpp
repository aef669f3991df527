/*
 * Keeps a unit's carried things as an ordered stack, bottom first, and keeps each thing's place on
 * the pile in step with it: the index in the stack is also the cell number. Adding goes through
 * Accepts and FlyToCell, taking through TopmostIndex and TakeAt, which closes the gap left behind.
 * Changes raise events once the stack is updated, except in DestroyAll. Saving reduces the stack
 * to a count per kind, and loading feeds those counts back through AddThing.
 */
#include "things/back_pack_controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/game_config.h"
#include "core/saves_controller.h"
#include "core/things_options.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "things/movement_input.h"
#include "things/resources_take_controller.h"
#include "things/scene_lookup.h"
#include "things/thing_position_helper.h"
#include "things/thing_sounds.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(BackPackController);

BackPackController* BackPackController::Of(const Collider* collider) {
  return collider ? collider->gameObject().GetComponent<BackPackController>() : nullptr;
}

void BackPackController::Awake() {
  SavableObjectBase::Awake();
  // Replaces the initial capacity of the field with one worked out from the configured
  // defaultThingsCount.
  UpdateMaxThingsCount();
  FindSceneService(positionManager_);
  movement_ = GetComponent<IMovementInput>();
  soundController_ = GetComponent<IThingSounds>();
}

void BackPackController::Start() {
  SavableObjectBase::Start();
  // Until this runs both flags are true, so CanPick and CanPlace do not depend on movement yet.
  const ResourcesTakeRemoteData& data = Game::ResourcesTakeController().ResourcesTakeData();
  placeToFactoryOnRun_ = data.placeToFactoryOnRun;
  pickFromFactoryOnRun_ = data.takeFromFactoryOnRun;
}

// A unit without a movement input counts as standing still, so it may always pick and place.
bool BackPackController::IsMove() const { return movement_ && movement_->HasInput(); }

void BackPackController::SetIsUnpacking(bool value) {
  // Setting the same value again raises no event; on a real change the flag is stored first, so
  // handlers already read the new value.
  if (value == isUnpacking_) return;
  isUnpacking_ = value;
  OnChangeUnpacking.SafeInvoke(value);
}

Vec3 BackPackController::GetOffset(int index) const {
  // The result is local to Root(). The index need not be occupied: AddThing asks for the cell just
  // above the top.
  return ThingPositionHelper::OneDirectionPill(index, stockOffset, pickedRowWidth, pickedRowHeight);
}

Transform& BackPackController::Root() const { return root ? root->transform() : transform(); }

// ---- acceptance and searches ----

bool BackPackController::Accepts(const ThingConfig* kind, const Thing* thing) const {
  if (!kind) return false;
  if (!estimatedThings.empty() &&
      std::none_of(estimatedThings.begin(), estimatedThings.end(), [&](auto& k) { return k.get() == kind; }))
    return false;
  // Tested before IsEmpty, so a capacity of 0 refuses things even when the stack is empty.
  if (IsFull()) return false;
  if (IsEmpty() || keepsDifferentTypes) return true;
  // A single-kind stack is represented by its bottom thing, which exists here because the empty
  // case has already returned.
  const Thing& bottom = *myThings_.front();
  return thing ? bottom.IsEqualThing(thing) : bottom.IsEqualThing(kind);
}

bool BackPackController::CanAddThing(const Thing* thing) const {
  return thing && Accepts(thing->Config().get(), thing);
}

bool BackPackController::CanAddThing(const ThingConfig* kind) const { return Accepts(kind, nullptr); }

// A single-kind backpack only ever offers its top thing; a mixed one the topmost match.
template <class Match>
int BackPackController::TopmostIndex(Match match) const {
  int last = Count() - 1;
  // An index of -1 means no match; TakeAt turns it into a null thing.
  if (last < 0) return -1;
  if (!keepsDifferentTypes) return match(myThings_[last]->Config().get()) ? last : -1;
  for (int i = last; i >= 0; --i)
    if (match(myThings_[i]->Config().get())) return i;
  return -1;
}

bool BackPackController::ContainsThing(const ThingConfig* kind) const {
  if (IsEmpty()) return false;
  // A null kind asks for anything at all, so a non-empty stack is enough.
  return !kind || TopmostIndex([&](const ThingConfig* k) { return k == kind; }) >= 0;
}

bool BackPackController::ContainsAnyThing(const ThingConfigSet* kinds) const {
  if (IsEmpty()) return false;
  return !kinds || TopmostIndex([&](const ThingConfig* k) { return kinds->count(k) > 0; }) >= 0;
}

int BackPackController::CountOfThings(const ThingConfig* kind) const {
  // Null counts everything. Otherwise the whole stack is counted, even in single-kind mode where
  // searches look at the top alone.
  if (!kind) return Count();
  return static_cast<int>(
      std::count_if(myThings_.begin(), myThings_.end(), [&](const ThingPtr& t) { return t->Config().get() == kind; }));
}

const ThingConfig* BackPackController::GetAnyThingConfig(const ThingConfigSet* kinds) const {
  if (IsEmpty()) return nullptr;
  // Must choose the same index as GetAnyThing, or the kind announced here would differ from the
  // thing then taken.
  int i = kinds ? TopmostIndex([&](const ThingConfig* k) { return kinds->count(k) > 0; }) : Count() - 1;
  return i >= 0 ? myThings_[i]->Config().get() : nullptr;
}

// ---- changes ----

void BackPackController::FlyToCell(const ThingPtr& thing, int index) {
  ThingsPositionManager::FlyOrPlace(FindSceneService(positionManager_), thing, &Root(), GetOffset(index), Vec3(0),
                                    Vec3(stockScale), std::nullopt, true);
}

void BackPackController::AddThing(const ThingPtr& thing, bool playSound) {
  if (!CanAddThing(thing.get())) {
    Log::Error("SaveThing: wrong thing!");
    return;
  }
  // Count() is the new thing's index only while it is not yet in the stack, so the flight is
  // started before the push.
  FlyToCell(thing, Count());
  myThings_.push_back(thing);
  OnThingAdded.SafeInvoke(thing);
  OnChange.SafeInvoke();
  if (playSound && soundController_) soundController_->PlayPickItem();
}

ThingPtr BackPackController::GetThing(const ThingConfig* kind) {
  if (IsEmpty()) return nullptr;
  // Null takes the top thing, whatever its kind.
  if (!kind) return TakeAt(Count() - 1);
  return TakeAt(TopmostIndex([&](const ThingConfig* k) { return k == kind; }));
}

ThingPtr BackPackController::GetAnyThing(const ThingConfigSet* kinds) {
  if (IsEmpty()) return nullptr;
  // A null set accepts every kind, while an empty set matches none and gives null.
  if (!kinds) return TakeAt(Count() - 1);
  return TakeAt(TopmostIndex([&](const ThingConfig* k) { return kinds->count(k) > 0; }));
}

ThingPtr BackPackController::TakeAt(int index) {
  if (index < 0) return nullptr;
  // Copied out before the erase, because the events and the caller still need the thing after its
  // slot is gone.
  ThingPtr thing = myThings_[index];
  thing->SetParent(nullptr);
  myThings_.erase(myThings_.begin() + index);
  // Everything above moves down a cell: in the air by a new flight, in place at once.
  for (int i = index; i < Count(); ++i) {
    const ThingPtr& above = myThings_[i];
    if (FindSceneService(positionManager_) && positionManager_->Contains(above.get()))
      FlyToCell(above, i);
    else
      above->SetLocalPosition(GetOffset(i));
  }
  // Raised after the stack has closed up, so handlers see the new count and order.
  OnThingRemoved.SafeInvoke(thing);
  OnChange.SafeInvoke();
  return thing;
}

void BackPackController::DestroyAll() {
  for (auto& thing : myThings_) {
    // Handlers get the thing before it is destroyed. Count() still includes it, and they must not
    // add or take things while this loop walks the stack.
    OnThingRemoved.SafeInvoke(thing);
    thing->Destroy();
  }
  myThings_.clear();
  OnChange.SafeInvoke();
}

void BackPackController::IncreaseMaxBackpack(int multiplier) {
  // Replaces the earlier multiplier instead of compounding it: 2 followed by 3 gives three times
  // the capacity, and 1 ends the boost.
  lastBackPackMultiplier_ = multiplier;
  UpdateMaxThingsCount();
}

void BackPackController::OnBackpackUpgraded(float upgradeValue) {
  backpackUpgradeValue_ = upgradeValue;
  UpdateMaxThingsCount();
}

void BackPackController::UpdateMaxThingsCount() {
  // The upgrade's fraction is cut off before multiplying: with a multiplier of 2, a default of 27
  // and an upgrade of 3.9 the capacity is 2 * (27 + 3) = 60.
  maxThingsCount_ = lastBackPackMultiplier_ * (defaultThingsCount + static_cast<int>(backpackUpgradeValue_));
}

// ---- saving ----

void BackPackController::MarkMeOnSaveData() {
  if (savable) SavableObjectBase::MarkMeOnSaveData();
}

void BackPackController::Load() {
  if (!savable) return;
  const BackPackSaveData* saved = FindEntry(Game::SavesController().ActiveSaveData().BackPacks, GetSaveName());
  const auto& catalogue = Game::GameConfig().ThingsOptions;
  // Without a saved entry or a catalogue the stack stays as it is.
  if (saved && catalogue) LoadSaveData(*saved, *catalogue);
}

void BackPackController::UpdateSavableData() {
  if (savable) Game::SavesController().ActiveSaveData().AddBackPack(GetSaveName(), GetSaveData());
}

BackPackSaveData BackPackController::GetSaveData() const {
  BackPackSaveData data;
  auto& infos = *data.SavedThings;
  for (auto& thing : myThings_) {
    const std::string& name = thing->Config()->name;
    // Looks for an earlier entry of the same name, so wood, stone, wood becomes wood 2, stone 1
    // and is loaded as wood, wood, stone.
    auto it = std::find_if(infos.begin(), infos.end(), [&](auto& info) { return info.ThingName == name; });
    if (it == infos.end())
      infos.push_back({name, 1});
    else
      ++it->Count;
  }
  return data;
}

void BackPackController::LoadSaveData(const BackPackSaveData& data, const ThingsOptions& catalogue) {
  Transform& at = Root();
  std::vector<std::string_view> unknown;  // each logged once
  for (auto& info : data.SavedThings.value_or(std::vector<BackPackSaveData::ThingsInfo>{})) {
    ThingConfigPtr kind = catalogue.FindByName(info.ThingName);
    if (!kind) {
      if (std::find(unknown.begin(), unknown.end(), info.ThingName) == unknown.end()) {
        unknown.push_back(info.ThingName);
        Log::Error("Backpack " + GetSaveName() + ": saved things of unknown kind \"" + info.ThingName + "\" dropped");
      }
      continue;
    }
    // Asks with the kind before creating anything, so no thing is made that AddThing would refuse.
    // With 20 of 27 cells filled and 10 saved, 7 are created and the rest are dropped without a
    // log entry.
    for (int i = 0; i < info.Count && CanAddThing(kind.get()); ++i)
      AddThing(kind->CrateOne(at.position(), at.rotation()), false);
  }
  // Raised even if nothing was added, so listeners refresh after every load.
  OnChange.SafeInvoke();
}

}  // namespace by
