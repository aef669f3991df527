#pragma once
// Collects things from the ground for the unit it sits on, and hands them to that unit's own holder.
#include "core/interface_ref.h"
#include "platform/core/behaviour.h"
#include "things/thing_container.h"

namespace by {

class DropItemController;
class IThingSounds;

class DropItemPickUpUnit : public Behaviour, public IThingContainer {
 public:
  float pickUpRadius = 2;
  bool AbleGetItems = true;  // false: the unit accepts nothing

  template <class D> static void Describe(D& d) {
    d("pickUpRadius", &DropItemPickUpUnit::pickUpRadius);
    d("AbleGetItems", &DropItemPickUpUnit::AbleGetItems);
  }

  float PickUpRadius() const { return pickUpRadius; }
  // The unit's sound controller, or none.
  IThingSounds* CharacterSoundsController() const { return soundController_.get(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  by::ThingContainerType ThingContainerType() const override;
  bool IsEmpty() const override;
  bool IsFull() const override;
  bool CanAddThing(const Thing* thing) const override;
  bool CanAddThing(const ThingConfig* kind) const override;
  void AddThing(const ThingPtr& thing, bool playSound) override;
  ThingPtr GetThing(const ThingConfig* kind) override;
  bool ContainsThing(const ThingConfig* kind) const override;
  int CountOfThings(const ThingConfig* kind) const override;

 private:
  // The unit's own holder: another container on the same object, never this one.
  IThingContainer* Container() const;

  InterfaceRef<IThingContainer> container_;
  InterfaceRef<IThingSounds> soundController_;
  Ref<DropItemController> dropItemController_;
};

}  // namespace by
