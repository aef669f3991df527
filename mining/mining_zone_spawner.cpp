/*
 * Runs one loop of sweep and refill. Awake lays out the candidate cells and calls CheckZones,
 * which drops the zones that no longer serve, frees their cells and spawns until the count is met.
 * A change reported by a spawned zone leads back into CheckZones. The queries work on the same
 * list of zones, and the closest-zone lookups share one sorted list that is built anew for each
 * call.
 */
#include "mining/mining_zone_spawner.h"

#include <algorithm>

#include "core/user_unit.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(MiningZoneSpawner);

void MiningZoneSpawner::Awake() {
  FindSceneService(userUnit_);
  // Worked out once from the position at this moment; moving the spawner later does not move the
  // cells.
  currentPositionsMap_ = GridCells(transform().position(), spawnBounds, cellSize, 0);
  CheckZones();
}

void MiningZoneSpawner::CheckZones() {
  std::erase_if(currentZones_, [this](const SpawnedZone& entry) {
    IMiningZone* zone = entry.Zone.get();
    if (zone && !zone->IsDestroyed() && zone->CanMine()) return false;
    if (entry.Object) World::Get().Destroy(entry.Object.get());
    // The cell is released before the refill below, so a replacement may take the same one.
    reservedIndexes_.erase(entry.PositionIndex);
    return true;
  });
  while (static_cast<int>(currentZones_.size()) < count && SpawnOne()) {
  }
}

int MiningZoneSpawner::TakeFreeCell() {
  int n = static_cast<int>(currentPositionsMap_.size());
  if (n == 0) return -1;
  UserUnit* user = FindSceneService(userUnit_);
  float sqrLock = userSpawnLockRadius * userSpawnLockRadius;
  // A random start with wrap-around tries each cell at most once: with 5 cells and start 3 the
  // order is 3, 4, 0, 1, 2.
  int start = Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    int cell = (start + i) % n;
    if (reservedIndexes_.count(cell)) continue;
    // Without a user in the scene no cell is locked by distance.
    if (user && SqrDistance(currentPositionsMap_[cell], user->transform().position()) < sqrLock) continue;
    reservedIndexes_.insert(cell);
    return cell;
  }
  return -1;
}

// False when nothing could be spawned, so that the check does not loop for ever.
bool MiningZoneSpawner::SpawnOne() {
  if (zonePrefabs.empty()) return false;
  int cell = TakeFreeCell();
  // When no cell is free the zone still spawns, on the spawner itself, and holds no reservation.
  Vec3 at = cell >= 0 ? currentPositionsMap_[cell] : transform().position();
  const TemplateRef& prefab = zonePrefabs[Random::Range(0, static_cast<int>(zonePrefabs.size()))];
  GameObject* go = World::Get().Instantiate(prefab, at, kIdentity, &transform());
  IMiningZone* zone = go ? go->GetComponent<IMiningZone>() : nullptr;
  if (!zone) {
    Log::Error("MiningZoneSpawner: the zone template carries no mining zone");
    if (go) World::Get().Destroy(go);
    // Gives back the cell just taken; for -1 there is nothing to erase.
    reservedIndexes_.erase(cell);
    return false;
  }
  currentZones_.push_back({zone, cell, go});
  zone->OnChange().Subscribe(this, [this](IMiningZone*) { CheckZones(); });
  return true;
}

std::vector<IMiningZone*> MiningZoneSpawner::GetActiveZones() const {
  std::vector<IMiningZone*> out;
  for (auto& entry : currentZones_)
    if (IMiningZone* zone = entry.Zone.get()) out.push_back(zone);
  return out;
}

std::vector<ThingConfigPtr> MiningZoneSpawner::GetEstimatedThings() const {
  std::vector<ThingConfigPtr> kinds;
  for (IMiningZone* zone : GetActiveZones())
    for (auto& kind : zone->AvailableThings())
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  return kinds;
}

std::vector<MiningZoneSpawner::ZoneDistanceElement> MiningZoneSpawner::SortedByDistance(Vec3 from) const {
  std::vector<ZoneDistanceElement> list;
  for (IMiningZone* zone : GetActiveZones()) {
    IMiningZone* inner = zone->GetClosestZone(from);
    if (inner) list.push_back({SqrDistance(inner->ZoneObject().transform().position(), from), inner});
  }
  // Stable, so zones at equal distance stay in spawn order.
  std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.Distance < b.Distance; });
  return list;
}

IMiningZone* MiningZoneSpawner::GetClosestZone(Vec3 from) const {
  auto list = SortedByDistance(from);
  return list.empty() ? nullptr : list.front().MiningZone;
}

IMiningZone* MiningZoneSpawner::GetClosestZoneWithIndex(Vec3 from, int index) const {
  auto list = SortedByDistance(from);
  if (list.empty()) return nullptr;
  // Clamped at both ends: with three zones, index 7 gives the third and -1 the first.
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)].MiningZone;
}

}  // namespace by
