#pragma once
// A plain zone: a tree, a rock, a bush. Every hit drops things of one kind around it and costs one point
// of its durability, however many things the hit asked for.
#include "mining/durability.h"
#include "mining/i_mining_zone.h"
#include "platform/core/behaviour.h"

namespace by {

class DropItemController;

class MiningZone : public Behaviour, public IMiningZone {
 public:
  static constexpr float kPickUpLock = 0.5f;

  ThingConfigPtr thingToSpawn;
  float dropRadius = 2;  // distance from the zone at which mined things land

  template <class D> static void Describe(D& d) {
    d("thingToSpawn", &MiningZone::thingToSpawn);
    d("dropRadius", &MiningZone::dropRadius);
  }

  // Its current durability; 0 without a durability behaviour.
  int Durability() const;
  by::Durability* DurabilityBehaviour() const { return durability_.get(); }

  bool CanMine() const override;
  GameObject& ZoneObject() const override { return gameObject(); }
  Event<IMiningZone*>& OnChange() override { return onChange_; }
  const std::vector<ThingConfigPtr>& AvailableThings() const override { return availableThings_; }
  bool IsDestroyed() const override { return !IsAlive(); }
  IMiningZone* GetClosestZone(Vec3) override { return this; }
  MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
  NearestBlock GetNearest(const MiningUnit& forUnit, float maxDistance) override;
  int RemoveCount(const MiningUnit& forUnit, const ThingConfig* kind, int maxCount) override;

 protected:
  void Awake() override;

 private:
  void DropOne();
  void Lower(int by);

  Ref<by::Durability> durability_;
  Ref<DropItemController> dropItemController_;
  Event<IMiningZone*> onChange_;
  std::vector<ThingConfigPtr> availableThings_;
};

}  // namespace by
