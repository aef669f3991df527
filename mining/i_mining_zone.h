#pragma once
// What the mining unit, the zone spawner, the farmers and the quests ask of a mining zone: a tree, a rock,
// a cluster mined as one, or a field of stacked blocks. Zones never hand things to the miner: what a hit
// yields is dropped on the ground.
#include <vector>

#include "mining/mining_result.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"

namespace by {

class MiningUnit;

class IMiningZone {
 public:
  virtual ~IMiningZone() = default;

  virtual bool CanMine() const = 0;
  // The zone's scene object (the spawner destroys it).
  virtual GameObject& ZoneObject() const = 0;
  // Raised after the zone changed; listeners subscribe with their own lifetime.
  virtual Event<IMiningZone*>& OnChange() = 0;
  // The kinds it can yield, without repeats.
  virtual const std::vector<ThingConfigPtr>& AvailableThings() const = 0;
  virtual bool IsDestroyed() const = 0;
  // The innermost zone nearest to a world point: the zone itself unless it is made of others.
  virtual IMiningZone* GetClosestZone(Vec3 from) = 0;
  // One hit.
  virtual MiningResult Mine(MiningUnit& forUnit, int multiplier, float miningRange) = 0;
  virtual NearestBlock GetNearest(const MiningUnit& forUnit, float maxDistance) = 0;
  // Takes up to maxCount units of the kind out of the zone without dropping anything; how many it took.
  virtual int RemoveCount(const MiningUnit& forUnit, const ThingConfig* kind, int maxCount) = 0;
};

}  // namespace by
