#pragma once
// Finds where a kind comes from: the zone spawners whose live zones yield that kind alone, and the plain
// zones of such a spawner near a point. Used by mining, the quests, the tutorial and the farmers.
#include <vector>

#include "mining/mining_zone.h"
#include "mining/mining_zone_spawner.h"

namespace by {

namespace ThingsSearchHelper {

// The nearest such spawner to `position`, or none.
MiningZoneSpawner* FindClosestActiveSpawner(const ThingConfig* kind, Vec3 position);
// Every such spawner, in scene order.
std::vector<MiningZoneSpawner*> GetActiveSpawners(const ThingConfig* kind);
// The plain zones of the first such spawner (the inner zones of its clusters included, block fields left
// out) lying closer than sqrt(maxSqrRadius) to `position`, nearest first.
std::vector<MiningZone*> GetMiningZonesInRadius(Vec3 position, const ThingConfig* kind, int maxSqrRadius);

}  // namespace ThingsSearchHelper

}  // namespace by
