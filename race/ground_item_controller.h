#pragma once
// The race's blocks on the ground: every frame each racer takes the blocks of its colour within its reach,
// from the islands' slots and from the neutral blocks that knocked-over racers dropped (a neutral block
// turns into the colour of whoever takes it). A block that came from an island respawns there once it is
// laid on a bridge or destroyed.
#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "things/thing.h"

namespace by {

class BridgeController;
class GroundItemPickUpUnit;
class GroundItemZone;
class ThingsPositionManager;

class GroundItemController : public Behaviour {
 public:
  struct TrackedThingInfo {
    const ThingConfig* OriginalThingConfig = nullptr;
    Ref<GroundItemZone> Zone;
    bool fromZone = false;  // tracked with a zone, which may since have gone
  };

  ThingConfigPtr universalThing;  // the neutral kind of dropped blocks
  float dropHeight = 0.4f;
  float dropScale = 0.75f;

  template <class D> static void Describe(D& d) {
    d("universalThing", &GroundItemController::universalThing);
    d("dropHeight", &GroundItemController::dropHeight);
    d("dropScale", &GroundItemController::dropScale);
  }

  Event<const ThingPtr&, const ThingPtr&> OnThingReplaced;

  void AddPickUpUnit(GroundItemPickUpUnit* unit);
  void RemovePickUpUnit(GroundItemPickUpUnit* unit);
  // A knocked-over racer's block: it becomes a neutral block thrown up to 3 units away.
  void DropThing(const ThingPtr& thing);
  ThingPtr ReplaceThing(const ThingPtr& thing, ThingConfig* kind);
  // A bot's colour gone from the race: its slots become the other colour's.
  void ReplaceAll(const ThingConfig* from, const ThingConfig* to);
  const std::vector<ThingPtr>& DroppedItems() const { return dropedItems_; }
  const std::vector<Ref<GroundItemZone>>& Zones() const { return zones_; }
  bool IsTracked(const Thing* thing) const { return things_.count(thing) > 0; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Track(const ThingPtr& thing, const ThingConfig* kind, GroundItemZone* zone);
  void Untrack(const Thing* thing);
  // The tracked block left the ground for good (laid or destroyed): its island gets another.
  void Respawn(const Thing* thing);
  void PickUpDropped(GroundItemPickUpUnit& unit);

  std::vector<Ref<GroundItemZone>> zones_;
  std::vector<Ref<GroundItemPickUpUnit>> units_;
  std::map<const Thing*, TrackedThingInfo> things_;
  std::map<const Thing*, Subscription> watches_;
  std::vector<ThingPtr> dropedItems_;
  Ref<ThingsPositionManager> positionManager_;
};

}  // namespace by
