/*
 * Picks the nearest closed chest around the character as a goal and tells whether a chosen one is
 * still worth walking to.
 */
#include "autoplay/chest_detour.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "production/chest.h"

namespace by {

Goal ChestOnTheWay(const PlayerView& player, const Avoided& avoided) {
  if (!player.body) return {};
  const Vec3 at = player.position();
  Chest* nearest = nullptr;
  // Squared to match the distances below: a chest 3 m and 4 m off gives 25, under 49. Exactly 7 m
  // is too far.
  float best = kChestDetour * kChestDetour;
  for (Chest* chest : FindObjectsOfType<Chest>()) {
    if (chest->IsOpened() || avoided.count(&chest->gameObject())) continue;
    const Vec3 d = chest->transform().position() - at;
    const float sqr = d.x * d.x + d.z * d.z;
    if (sqr < best) best = sqr, nearest = chest;
  }
  if (!nearest) return {};
  Goal goal;
  goal.kind = Goal::Kind::Open;
  goal.target = &nearest->gameObject();
  goal.area = nearest->gameObject().GetComponent<Collider>();
  return goal;
}

bool ChestStillClosed(const Goal& goal) {
  auto* chest = goal.target ? goal.target->GetComponent<Chest>() : nullptr;
  return chest && !chest->IsOpened();
}

}  // namespace by
