#pragma once
// One island's blocks: a fixed set of slots, each meant for a kind and holding at most one block. The
// slots come from a spawn-zone component on the same object. Reaching the island over one of its enter
// bridges tops it up with the racer's colour and closes its other enter bridges for the racer.
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "things/thing.h"

namespace by {

class BackPackController;
class BridgeController;
class GroundItemPickUpUnit;
class ThingsPositionManager;

class GroundItemZone : public Behaviour {
 public:
  struct StartSpawnInfo {
    float Factor = 0;  // share of the slots filled at the start
    ThingConfigPtr Thing;
    template <class D> static void Describe(D& d) {
      d("Factor", &StartSpawnInfo::Factor);
      d("Thing", &StartSpawnInfo::Thing);
    }
  };
  struct PositionInfo {
    Vec3 Position{0};
    const ThingConfig* TargetThing = nullptr;
    ThingPtr CurrentThing;
  };

  std::vector<StartSpawnInfo> startSpawns;
  std::vector<Ref<BridgeController>> exitBridges;
  std::vector<Ref<BridgeController>> enterBridges;
  float factorForEnterUnits = 0.2f;
  float thingScale = 0.75f;

  template <class D> static void Describe(D& d) {
    d("startSpawns", &GroundItemZone::startSpawns);
    d("exitBridges", &GroundItemZone::exitBridges);
    d("enterBridges", &GroundItemZone::enterBridges);
    d("factorForEnterUnits", &GroundItemZone::factorForEnterUnits);
    d("thingScale", &GroundItemZone::thingScale);
  }

  // Raised for every block spawned into a slot.
  Event<GroundItemZone*, const ThingPtr&> OnNewThing;

  const std::vector<Ref<BridgeController>>& ExitBridges() const { return exitBridges; }
  const std::vector<Ref<BridgeController>>& EnterBridges() const { return enterBridges; }
  const std::vector<PositionInfo>& Slots() const { return allPositions_; }
  int CountOf(const ThingConfig* kind) const;
  bool HasThingsOfConfig(const ThingConfig* kind) const;
  const PositionInfo* GetClosestThingInfo(const ThingConfig* kind, Vec3 point) const;
  const PositionInfo* GetRandomThingInfo(const ThingConfig* kind) const;
  float GetClosestDistance(Vec3 point) const;
  // A block of the kind into a free slot meant for it (or, with inEmptySlots, one meant for nothing).
  ThingPtr SpawnItem(const ThingConfig* kind, bool inEmptySlots);
  void UpdatePickUp(GroundItemPickUpUnit& unit);
  void ReplaceAll(const ThingConfig* from, const ThingConfig* to);
  // The block in a slot became another (a neutral block replaced).
  void OnThingReplaced(const ThingPtr& old, const ThingPtr& fresh);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClosedFor(BridgeController* bridge, BackPackController* racer);
  ThingPtr SpawnInto(PositionInfo& slot, const ThingConfig* kind);

  std::vector<PositionInfo> allPositions_;
  Ref<ThingsPositionManager> positionManager_;
};

}  // namespace by
