/*
 * Answers searches by asking the scene's spawners afresh, with no state kept between calls.
 * YieldsOnly decides which spawners count, and both the nearest-spawner search and the radius
 * search rest on it. Because it looks at live zones, an answer can change as zones are replaced.
 */
#include "mining/things_search_helper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "mining/compozite_mining_zone.h"
#include "platform/core/world.h"

namespace by::ThingsSearchHelper {

namespace {

bool YieldsOnly(const MiningZoneSpawner& spawner, const ThingConfig* kind) {
  // A spawner with no live zones has no kinds and so matches nothing. Kinds are compared by
  // address, not by content.
  auto kinds = spawner.GetEstimatedThings();
  return kinds.size() == 1 && kinds.front().get() == kind;
}

// The plain zones a spawned zone stands for: itself, or the inner zones of a cluster that still exist.
void CollectPlain(IMiningZone* zone, std::vector<MiningZone*>& out) {
  if (auto* plain = dynamic_cast<MiningZone*>(zone)) {
    out.push_back(plain);
  } else if (auto* cluster = dynamic_cast<CompoziteMiningZone*>(zone)) {
    for (auto& inner : cluster->Zones())
      if (inner) out.push_back(inner.get());
  }
}

}  // namespace

std::vector<MiningZoneSpawner*> GetActiveSpawners(const ThingConfig* kind) {
  std::vector<MiningZoneSpawner*> out;
  for (auto* spawner : World::Get().FindObjectsOfType<MiningZoneSpawner>())
    if (YieldsOnly(*spawner, kind)) out.push_back(spawner);
  return out;
}

MiningZoneSpawner* FindClosestActiveSpawner(const ThingConfig* kind, Vec3 position) {
  MiningZoneSpawner* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (auto* spawner : GetActiveSpawners(kind)) {
    // Measured to the spawner's own object, not to its zones.
    float d = SqrDistance(spawner->transform().position(), position);
    if (d < bestDistance) {
      bestDistance = d;
      best = spawner;
    }
  }
  return best;
}

std::vector<MiningZone*> GetMiningZonesInRadius(Vec3 position, const ThingConfig* kind, int maxSqrRadius) {
  auto spawners = World::Get().FindObjectsOfType<MiningZoneSpawner>();
  // The first match in scene order is used, even if another matching spawner is closer.
  auto source = std::find_if(spawners.begin(), spawners.end(), [&](auto* s) { return YieldsOnly(*s, kind); });
  if (source == spawners.end()) return {};
  std::vector<MiningZone*> plain;
  for (IMiningZone* zone : (*source)->GetActiveZones()) CollectPlain(zone, plain);
  std::vector<std::pair<float, MiningZone*>> near;
  for (MiningZone* zone : plain) {
    float d = SqrDistance(zone->transform().position(), position);
    // The radius is given squared: 25 keeps zones closer than 5 and leaves out one exactly 5 away.
    if (d < static_cast<float>(maxSqrRadius)) near.emplace_back(d, zone);
  }
  // Compares distances alone, so ties keep the order in which the zones were collected.
  std::stable_sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<MiningZone*> out;
  for (auto& [d, zone] : near) out.push_back(zone);
  return out;
}

}  // namespace by::ThingsSearchHelper
