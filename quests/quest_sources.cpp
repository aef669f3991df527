/*
 * Finds where a quest can send the player for a kind of thing. Live mining zones are tried first
 * and the one nearest to the player wins; a factory making the kind is the fallback, so a far zone
 * still beats a near factory.
 */
#include "quests/quest_sources.h"

#include <algorithm>
#include <limits>

#include "mining/i_mining_zone.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "production/building.h"
#include "things/back_pack_controller.h"

namespace by {
namespace {

Transform* ClosestZone(const ThingConfig* kind, Vec3 from) {
  Transform* best = nullptr;
  float bestSqr = std::numeric_limits<float>::max();
  World::Get().ForEachObject([&](GameObject& go) {
    auto* zone = go.GetComponent<IMiningZone>();
    if (!zone || !go.GetComponent<Collider>() || zone->IsDestroyed() || !zone->CanMine()) return true;
    const auto& kinds = zone->AvailableThings();
    if (std::none_of(kinds.begin(), kinds.end(), [&](const ThingConfigPtr& k) { return k.get() == kind; }))
      return true;
    // Height is ignored, and squared lengths are enough to compare: offsets of 3 and 4 give 25,
    // which loses to 16. On a tie the zone met first stays.
    Vec3 d = go.transform().position() - from;
    float sqr = d.x * d.x + d.z * d.z;
    if (sqr < bestSqr) bestSqr = sqr, best = &go.transform();
    return true;
  }, false);
  return best;
}

Transform* Maker(const ThingConfig* kind) {
  for (Building* b : World::Get().FindObjectsOfType<Building>())
    for (const ProductionInfo& out : b->ProductionOut)
      if (out.Thing.get() == kind && b->BuildingType == BuildingType::Factory) return &b->transform();
  return nullptr;
}

}  // namespace

Transform* SourceOf(const ThingConfig* kind, const BackPackController* player) {
  if (!kind) return nullptr;
  // Without a player the distances are measured from the world origin.
  Vec3 from = player ? player->transform().position() : Vec3(0);
  if (Transform* zone = ClosestZone(kind, from)) return zone;
  if (Transform* factory = Maker(kind)) return factory;
  Log::Error("Can't find position for quest!!!");
  return nullptr;
}

}  // namespace by
