/*
 * Puts static entry points in front of the PhysicsWorld module. Casts have their arguments checked
 * and directions normalised, layer mask and trigger choice go into a Filter, and the world's hits
 * come back as RaycastHit. A cast with unusable arguments reports no hit and never reaches the
 * world. The layer and pair settings are passed on to the module, which keeps the state.
 */
#include "platform/physics/physics.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace by {
namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A direction to cast along: finite and not zero; a distance that is not negative (infinity is fine).
bool CastArguments(Vec3 origin, Vec3 direction, float maxDistance) {
  // A NaN distance fails the last comparison, so it is refused along with negative ones.
  return Finite(origin) && Finite(direction) && SqrMagnitude(direction) > 0 && maxDistance >= 0;
}

PhysicsWorld& Module() { return World::Get().Module<PhysicsWorld>(); }

PhysicsWorld::Filter FilterOf(int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld::Filter f;
  f.layerMask = layerMask;
  // UseGlobal reads the world's flag at each call, so changing it affects the next query; Ignore
  // ends up false.
  f.triggers = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && Module().queriesHitTriggers);
  return f;
}

RaycastHit ToRaycastHit(const PhysicsWorld::Hit& h) {
  return {h.collider, h.cast.point, h.cast.normal, h.cast.distance};
}

}  // namespace

// A default-constructed hit has no collider, and both accessors then give null.
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      Triggers triggers) {
  if (!CastArguments(origin, direction, maxDistance)) return false;
  auto found = Module().Raycast(origin, glm::normalize(direction), maxDistance, FilterOf(layerMask, triggers));
  // On a miss the caller's `hit` keeps its old contents.
  if (found) hit = ToRaycastHit(*found);
  return found.has_value();
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask, Triggers triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                            Triggers triggers) {
  std::vector<RaycastHit> out;
  if (!CastArguments(origin, direction, maxDistance)) return out;
  for (auto& h : Module().RaycastAll(origin, glm::normalize(direction), maxDistance, FilterOf(layerMask, triggers)))
    out.push_back(ToRaycastHit(h));
  return out;
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, Triggers triggers) {
  // Written as !(radius >= 0) so that NaN is refused too; a radius of 0 passes and sweeps a point.
  if (!CastArguments(origin, direction, maxDistance) || !(radius >= 0) || !std::isfinite(radius)) return false;
  PhysicsWorld& w = Module();
  // An infinite distance would make the motion infinite, so it is cut to the reach of the
  // colliders' bounds plus the radius. With a reach of 40, radius 0.5 and kInfinity, the sweep is
  // 40.5 long.
  float length = std::min(maxDistance, w.ReachFrom(origin) + radius);
  Vec3 motion = glm::normalize(direction) * length;
  auto found = w.Cast(geom::Capsule{origin, origin, radius}, motion, 0, FilterOf(layerMask, triggers), true);
  if (!found) return false;
  hit = ToRaycastHit(*found);
  // Cast reports a fraction of the motion, unlike the ray queries: 0.25 of a 40.5 sweep becomes
  // 10.125.
  hit.distance = found->cast.distance * length;
  return true;
}

static std::vector<Collider*> Overlapping(const geom::Shape& s, int layerMask, QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  Module().ForEachOverlap(s, FilterOf(layerMask, triggers), [&](Collider& c, const geom::Shape&) { out.push_back(&c); });
  return out;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, int layerMask, Triggers triggers) {
  // Both ends at the centre make a sphere. A negative radius counts by its size here, whereas
  // SphereCast refuses it.
  return Overlapping(geom::Shape::Of(geom::Capsule{center, center, std::abs(radius)}), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask,
                                           Triggers triggers) {
  // The box tests rely on unit axes, which a quaternion of another length would not give.
  geom::Box box{center, glm::mat3_cast(glm::normalize(orientation)), glm::abs(halfExtents)};
  return Overlapping(geom::Shape::Of(box), layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  Module().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !Module().LayersCollide(layer1, layer2); }

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  // With a null on either side nothing happens, and the getter below answers false.
  if (a && b) Module().IgnoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
  return a && b && Module().IsIgnored(*a, *b);
}

bool Physics::queriesHitTriggers() { return Module().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { Module().queriesHitTriggers = hit; }
void Physics::SyncTransforms() { Module().SyncTransforms(); }

}  // namespace by
