#pragma once
// Owns every thing lying on the ground in a level: things fly to a spot, lie there spinning, and go to the
// first pick-up unit that comes close enough once their lock has passed. Kinds of the convert table turn
// into coins when the player's character picks them up.
#include <map>
#include <optional>
#include <vector>

#include "core/drop_item_config.h"
#include "platform/core/behaviour.h"
#include "things/thing.h"

namespace by {

class DropItemPickUpUnit;
class MoneyInfoBlock;
class ThingsPositionManager;

class DropItemController : public Behaviour {
 public:
  static constexpr float kSpinDegreesPerSecond = 45;
  static constexpr float kLandingHeight = 0.5f;

  struct TrackedThing {
    ThingPtr Thing;
    double PickUpLockTime = 0;  // game time before which it cannot be picked up
    // Where it lay when this frame's pick-ups began: only flights move things on the ground, and they
    // run after the updates, so one read serves every unit.
    Vec3 spot{0};
    bool operator==(const TrackedThing& o) const { return Thing == o.Thing && PickUpLockTime == o.PickUpLockTime; }
  };

  int maxCount = 50;          // most things on the ground at once
  float transferRadius = 3;   // offset of the landing spot when the dropper gives none
  std::vector<TrackedThing> observableThings;  // oldest first

  template <class D> static void Describe(D& d) {
    d("maxCount", &DropItemController::maxCount);
    d("transferRadius", &DropItemController::transferRadius);
  }

  void Awake() override;
  void Update() override;

  // Puts a thing on the ground; droppers pass world positions (the controller stands at the origin).
  void AddItem(const ThingPtr& item, std::optional<Vec3> customPosition = std::nullopt, float pickUpLockTime = 0);
  void AddPickUpUnit(DropItemPickUpUnit* unit);
  void RemovePickUpUnit(DropItemPickUpUnit* unit);
  bool IsConvertableThing(const ThingConfig* kind) const { return convertMap_.count(kind) > 0; }
  // A new list, oldest first.
  std::vector<ThingPtr> GetActiveThings() const;
  bool ContainsThing(const Thing* thing) const;

 private:
  // Turns every thing about the vertical and notes where it lies.
  void SpinAndLocate(float dt);
  void CollectFor(DropItemPickUpUnit& unit);
  void HandTo(DropItemPickUpUnit& unit, const ThingPtr& thing);
  void StopTracking(const Thing* thing);

  std::vector<Ref<DropItemPickUpUnit>> units_;  // in the order they were enabled
  std::vector<ThingPtr> removableThings_;       // one unit's pick-ups of one frame
  std::map<const ThingConfig*, DropItemConfig::ConvertInfo> convertMap_;
  Ref<ThingsPositionManager> positionManager_;
  Ref<MoneyInfoBlock> moneyInfoBlock_;  // where picked-up coins fly to
};

}  // namespace by
