#pragma once
// Queries against the world's colliders, and the filters that decide which colliders meet.
//   RaycastHit hit;
//   if (Physics::Raycast(origin, kForward, hit, 10, 1 << 8)) hit.collider->...
// Queries see colliders where the last physics phase (or SyncTransforms) found them; colliders created
// since are seen as they are at the first query after their creation.
#include <limits>
#include <vector>

#include "platform/core/math.h"

namespace by {

class Collider;
class GameObject;
class Transform;

// Whether a query reports triggers: as `Physics::queriesHitTriggers` says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Transform* transform() const;
  GameObject* gameObject() const;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  using Triggers = QueryTriggerInteraction;

  // The nearest collider along the ray. A ray that starts inside a collider does not hit that collider.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            Triggers triggers = Triggers::UseGlobal);
  // A sphere swept along the ray; colliders it overlaps at the start are not reported.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                              Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = kIdentity,
                                           int layerMask = kAllLayers, Triggers triggers = Triggers::UseGlobal);

  // The 32 x 32 layer matrix: colliders on ignored layer pairs neither report contacts nor block movers.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // One pair of colliders that ignore each other, until either is destroyed.
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Brings every collider's pose up to date for queries now rather than at the next physics phase.
  static void SyncTransforms();
};

}  // namespace by
