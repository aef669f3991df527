#pragma once
// Keeps a fixed number of zones alive in a rectangle: each on a free cell of a grid away from the player,
// each replaced as soon as it is exhausted. A spawner whose zones all yield one kind is that kind's source.
#include <set>
#include <vector>

#include "core/interface_ref.h"
#include "mining/i_mining_zone.h"
#include "mining/spawn_bounds.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

class UserUnit;

class MiningZoneSpawner : public Behaviour {
 public:
  struct SpawnedZone {
    InterfaceRef<IMiningZone> Zone;
    int PositionIndex = -1;  // the cell, -1 when none was free
    Ref<GameObject> Object;
  };
  struct ZoneDistanceElement {
    float Distance = 0;  // squared
    IMiningZone* MiningZone = nullptr;
  };

  int cellSize = 1;  // grid step; below 2 counts as 1
  std::vector<TemplateRef> zonePrefabs;  // each carries a mining zone; chosen uniformly
  SpawnBounds spawnBounds;  // relative to the spawner
  int count = 3;
  float userSpawnLockRadius = 5;

  template <class D> static void Describe(D& d) {
    d("cellSize", &MiningZoneSpawner::cellSize);
    d("zonePrefabs", &MiningZoneSpawner::zonePrefabs);
    d("spawnBounds", &MiningZoneSpawner::spawnBounds);
    d("count", &MiningZoneSpawner::count);
    d("userSpawnLockRadius", &MiningZoneSpawner::userSpawnLockRadius);
  }

  // The live zones, in spawn order.
  std::vector<IMiningZone*> GetActiveZones() const;
  // What the live zones can yield, without repeats, in zone order.
  std::vector<ThingConfigPtr> GetEstimatedThings() const;
  IMiningZone* GetClosestZone(Vec3 from) const;
  // The innermost zones by distance, nearest first; the entry at `index`, or the last one.
  IMiningZone* GetClosestZoneWithIndex(Vec3 from, int index) const;

  const std::vector<Vec3>& CurrentPositionsMap() const { return currentPositionsMap_; }
  const std::vector<SpawnedZone>& CurrentZones() const { return currentZones_; }
  const std::set<int>& ReservedIndexes() const { return reservedIndexes_; }

 protected:
  void Awake() override;

 private:
  void CheckZones();
  bool SpawnOne();
  int TakeFreeCell();
  std::vector<ZoneDistanceElement> SortedByDistance(Vec3 from) const;

  std::vector<SpawnedZone> currentZones_;
  std::vector<Vec3> currentPositionsMap_;
  std::set<int> reservedIndexes_;
  Ref<UserUnit> userUnit_;
};

}  // namespace by
