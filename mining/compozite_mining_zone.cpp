/*
 * Gathers the plain zones below this object when it wakes and forwards mining calls to the nearest
 * one that can still be mined. It listens to each gathered zone: one that is exhausted is
 * destroyed and taken off the active count, which decides whether the cluster can be mined.
 */
#include "mining/compozite_mining_zone.h"

#include <algorithm>
#include <limits>

#include "mining/mining_unit.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(CompoziteMiningZone);

namespace {
// While the cluster wakes its children are not active yet: what counts is their own active flags.
bool ActiveBelow(const GameObject& go, const Transform& root) {
  // The root's own flag is not looked at, only those from the object up to just below it.
  for (const Transform* t = &go.transform(); t && t != &root; t = t->parent())
    if (!t->gameObject().activeSelf()) return false;
  return true;
}
}  // namespace

void CompoziteMiningZone::Awake() {
  innerZones_.clear();
  subscriptions_.clear();
  availableThings_.clear();
  for (auto* zone : GetComponentsInChildren<MiningZone>(true)) {
    // Skipped before either list grows, which keeps zones and subscriptions at matching indexes.
    if (!ActiveBelow(zone->gameObject(), transform())) continue;
    innerZones_.push_back(zone);
    subscriptions_.push_back(zone->OnChange().Subscribe(this, [this](IMiningZone* z) { OnInnerChange(z); }));
    const auto& kind = zone->thingToSpawn;
    if (kind && std::find(availableThings_.begin(), availableThings_.end(), kind) == availableThings_.end())
      availableThings_.push_back(kind);
  }
  activeCount_ = static_cast<int>(innerZones_.size());
}

void CompoziteMiningZone::OnInnerChange(IMiningZone* zone) {
  if (!zone || zone->CanMine()) return;
  for (size_t i = 0; i < innerZones_.size(); ++i) {
    // The subscription doubles as a mark that the zone is still counted, so a repeated change
    // cannot lower the count twice.
    if (innerZones_[i].get() != zone || !subscriptions_[i].active()) continue;
    subscriptions_[i].Unsubscribe();
    --activeCount_;
    World::Get().Destroy(&zone->ZoneObject());
    // Raised after the count drops, so that listeners see CanMine as false once the last zone
    // goes. The zone's list entry stays, since erasing it would shift the indexes.
    onChange_.SafeInvoke(this);
    return;
  }
}

MiningZone* CompoziteMiningZone::ClosestInner(Vec3 from) const {
  MiningZone* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (auto& ref : innerZones_) {
    MiningZone* zone = ref.get();
    if (!zone || !zone->CanMine()) continue;
    float d = SqrDistance(zone->transform().position(), from);
    if (d < bestDistance) {
      bestDistance = d;
      best = zone;
    }
  }
  return best;
}

IMiningZone* CompoziteMiningZone::GetClosestZone(Vec3 from) {
  MiningZone* zone = ClosestInner(from);
  // Never null: with no inner zone left to mine, the cluster stands for itself.
  return zone ? static_cast<IMiningZone*>(zone) : this;
}

MiningResult CompoziteMiningZone::Mine(MiningUnit& forUnit, int multiplier, float miningRange) {
  MiningZone* zone = ClosestInner(forUnit.transform().position());
  return zone ? zone->Mine(forUnit, multiplier, miningRange) : MiningResult::Empty();
}

NearestBlock CompoziteMiningZone::GetNearest(const MiningUnit& forUnit, float maxDistance) {
  MiningZone* zone = ClosestInner(forUnit.transform().position());
  return zone ? zone->GetNearest(forUnit, maxDistance) : NearestBlock::Empty();
}

// Goes through the zones in list order, not by distance, asking each for what is still lacking: of
// 5 wanted, if the first gives 3, the next is asked for 2. Listeners are told even when nothing
// was taken.
int CompoziteMiningZone::RemoveCount(const MiningUnit& forUnit, const ThingConfig* kind, int maxCount) {
  int taken = 0;
  for (auto& ref : innerZones_) {
    if (taken >= maxCount) break;
    MiningZone* zone = ref.get();
    if (!zone || !zone->CanMine()) continue;
    taken += zone->RemoveCount(forUnit, kind, maxCount - taken);
  }
  onChange_.SafeInvoke(this);
  return taken;
}

}  // namespace by
