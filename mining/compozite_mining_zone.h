#pragma once
// A cluster of plain zones mined as one (a grove, a rock pile): hits go to the inner zone nearest to the
// unit, and each inner zone is removed as soon as it is exhausted.
#include "mining/i_mining_zone.h"
#include "mining/mining_zone.h"
#include "platform/core/behaviour.h"

namespace by {

class CompoziteMiningZone : public Behaviour, public IMiningZone {
 public:
  const std::vector<Ref<MiningZone>>& Zones() const { return innerZones_; }
  int ActiveCount() const { return activeCount_; }

  bool CanMine() const override { return activeCount_ > 0; }
  GameObject& ZoneObject() const override { return gameObject(); }
  Event<IMiningZone*>& OnChange() override { return onChange_; }
  const std::vector<ThingConfigPtr>& AvailableThings() const override { return availableThings_; }
  bool IsDestroyed() const override { return !gameObject().IsAlive(); }
  IMiningZone* GetClosestZone(Vec3 from) override;
  MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) override;
  NearestBlock GetNearest(const MiningUnit& forUnit, float maxDistance) override;
  int RemoveCount(const MiningUnit& forUnit, const ThingConfig* kind, int maxCount) override;

 protected:
  void Awake() override;

 private:
  // The nearest inner zone that can still be mined, or none.
  MiningZone* ClosestInner(Vec3 from) const;
  void OnInnerChange(IMiningZone* zone);

  std::vector<Ref<MiningZone>> innerZones_;
  std::vector<Subscription> subscriptions_;  // one per inner zone, in the same order
  int activeCount_ = 0;
  Event<IMiningZone*> onChange_;
  std::vector<ThingConfigPtr> availableThings_;
};

}  // namespace by
