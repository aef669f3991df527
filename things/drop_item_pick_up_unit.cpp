/*
 * Registers its unit with the ground controller while enabled and passes container calls on to
 * another holder on the same object. Awake picks that holder, and the controller then asks
 * CanAddThing before calling AddThing.
 */
#include "things/drop_item_pick_up_unit.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "things/drop_item_controller.h"
#include "things/scene_lookup.h"
#include "things/thing_sounds.h"

namespace by {

BY_COMPONENT(DropItemPickUpUnit);

void DropItemPickUpUnit::Awake() {
  for (auto* c : gameObject().GetComponents<IThingContainer>()) {
    // This component is a container itself; choosing it would make every forwarded call recurse
    // without end. The first other container wins.
    if (c == this) continue;
    container_ = c;
    break;
  }
  soundController_ = GetComponent<IThingSounds>();
  FindSceneService(dropItemController_);
}

void DropItemPickUpUnit::OnEnable() {
  if (FindSceneService(dropItemController_)) dropItemController_->AddPickUpUnit(this);
}

// A controller later in the scene file was not awake yet when this unit was enabled.
void DropItemPickUpUnit::Start() {
  // Registering a second time is harmless, since AddPickUpUnit ignores units it already has.
  if (FindSceneService(dropItemController_)) dropItemController_->AddPickUpUnit(this);
}

void DropItemPickUpUnit::OnDisable() {
  if (dropItemController_) dropItemController_->RemovePickUpUnit(this);
}

IThingContainer* DropItemPickUpUnit::Container() const { return container_.get(); }

by::ThingContainerType DropItemPickUpUnit::ThingContainerType() const {
  auto* c = Container();
  return c ? c->ThingContainerType() : by::ThingContainerType::Non;
}

bool DropItemPickUpUnit::IsEmpty() const {
  auto* c = Container();
  return !c || c->IsEmpty();
}

bool DropItemPickUpUnit::IsFull() const {
  auto* c = Container();
  // Without a holder the unit reports both empty and full, so it neither offers nor has room for
  // anything.
  return !c || c->IsFull();
}

bool DropItemPickUpUnit::CanAddThing(const Thing* thing) const {
  auto* c = Container();
  // AbleGetItems blocks acceptance here, while GetThing and the other queries still reach the
  // holder.
  return AbleGetItems && c && c->CanAddThing(thing);
}

bool DropItemPickUpUnit::CanAddThing(const ThingConfig* kind) const {
  auto* c = Container();
  return AbleGetItems && c && c->CanAddThing(kind);
}

void DropItemPickUpUnit::AddThing(const ThingPtr& thing, bool playSound) {
  // Does not check AbleGetItems, so callers must ask CanAddThing first.
  if (auto* c = Container()) c->AddThing(thing, playSound);
}

ThingPtr DropItemPickUpUnit::GetThing(const ThingConfig* kind) {
  auto* c = Container();
  return c ? c->GetThing(kind) : nullptr;
}

bool DropItemPickUpUnit::ContainsThing(const ThingConfig* kind) const {
  auto* c = Container();
  return c && c->ContainsThing(kind);
}

int DropItemPickUpUnit::CountOfThings(const ThingConfig* kind) const {
  auto* c = Container();
  return c ? c->CountOfThings(kind) : 0;
}

}  // namespace by
