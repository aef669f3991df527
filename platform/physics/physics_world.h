#pragma once
// The world's colliders: their current shapes in broad phases, the pairs in contact, and the queries.
// In the physics phase of each frame it refreshes colliders that moved, were resized, re-enabled or
// changed layer, and reports trigger enters and exits to the behaviours of both objects. A pair reports
// when at least one side is a trigger, at least one side belongs to a moving body (a character mover or
// a rigid body on its object or a parent), and neither object is the other or its parent. A pair ends at
// once, with its exit, when either side is disabled or deactivated, and when either side is destroyed
// (at the end of that frame).
//   World::Get().Module<PhysicsWorld>()
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/physics/broad_phase.h"
#include "platform/physics/cast.h"
#include "platform/physics/collider.h"

namespace by {

class World;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);

  // The frame's contact pass.
  void Step();
  // Brings shapes and the broad phase up to date without waiting for the next pass; enters wait for it.
  void SyncTransforms();

  // ---- filters ----
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool IsIgnored(const Collider& a, const Collider& b) const;
  bool queriesHitTriggers = true;

  // ---- queries ----
  struct Filter {
    int layerMask = ~0;
    bool triggers = true;
    // A character mover's sweeps: solid colliders only, through the layer matrix and pair ignores, never
    // other movers nor the mover's own object and children.
    const Collider* mover = nullptr;
  };
  struct Hit {
    Collider* collider = nullptr;
    geom::CastHit cast;
  };
  // `direction` has unit length.
  std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& f);
  std::vector<Hit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const Filter& f);
  // The first collider the capsule meets (within `skin`) when moved by `motion`; cast.distance is the
  // fraction of the motion. With `skipStartOverlaps`, colliders it overlaps where it starts are passed by.
  std::optional<Hit> Cast(const geom::Capsule& c, Vec3 motion, float skin, const Filter& f,
                          bool skipStartOverlaps = false);
  void ForEachOverlap(const geom::Shape& s, const Filter& f,
                      const std::function<void(Collider&, const geom::Shape&)>& fn);
  // No collider lies beyond this distance from `p`.
  float ReachFrom(Vec3 p) const;

  // ---- bookkeeping called by colliders ----
  void Register(Collider& c);
  void Unregister(Collider& c);
  // After an enable, disable, activation or deactivation.
  void OnLiveChanged(Collider& c);
  // A moving body came, went or was re-parented: the colliders at and below `root` take it up.
  void RefreshBodies(GameObject& root);

  size_t contactCount() const;

 private:
  struct Contact {
    uint32_t other;
    bool reported;  // its enter was delivered
  };
  // What the pair tests read comes first, to share cache lines.
  struct Proxy {
    geom::Aabb box;
    int layer = 0;
    bool trigger = false;
    bool moving = false;  // part of a moving body
    bool stale = false;   // to be taken anew even if nothing it compares changed
    bool queued = false;  // its contacts wait to be recomputed
    bool regrid = false;  // its box left its margin: neighbours to be found anew
    int grid = -1;        // the broad phase it is in, while live
    geom::Shape shape;
    Collider* collider = nullptr;
    geom::Aabb fat;  // the box with a margin, as the broad phase holds it
    glm::mat4 matrix{0};
    LocalShape local;
    std::vector<uint32_t> near;
    std::vector<Contact> contacts;
    std::vector<const Collider*> ignored;
  };
  struct PairEvent {
    Collider* a;
    Collider* b;
    uint32_t ia, ib;
    bool enter;
    bool reported;
  };
  using Events = std::vector<PairEvent>;

  void RefreshAll(Events& events);
  void Refresh(uint32_t id, Events& events);
  // Queries see colliders registered since the last pass as they are at the first query.
  void RefreshFresh();
  void Queue(uint32_t id);
  void QueueAll();
  void FindNeighbours(uint32_t id);
  void ForgetNeighbours(uint32_t id);
  void UpdateContacts(uint32_t id, Events& events);
  bool CanPair(const Proxy& a, const Proxy& b) const;
  bool Excluded(const Proxy& a, const Proxy& b) const;
  Contact* FindContact(uint32_t a, uint32_t b);
  void AddContact(uint32_t a, uint32_t b, Events& events);
  void EndContact(uint32_t a, uint32_t b, Events& events);
  void Detach(uint32_t id, Events& events);
  void Dispatch(const Events& events);
  bool Accepts(const Proxy& p, const Filter& f) const;
  uint32_t EnsureProxy(Collider& c);

  std::vector<Proxy> proxies_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> queue_;
  std::vector<uint32_t> fresh_;
  std::vector<uint32_t> scratch_;
  // Four broad phases, by moving or static and trigger or solid, so that a collider looks only among
  // those it can pair with: static solids never look for static ones or for solids.
  static int GridOf(bool moving, bool trigger) { return (moving ? 2 : 0) + (trigger ? 1 : 0); }
  // None for numbers outside the matrix.
  static uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
  template <class F> void ForEachGrid(F&& f);
  std::array<BroadPhase, 4> grids_;
  std::array<uint32_t, 32> layerMatrix_;  // bit b of row a: layers a and b meet
};

}  // namespace by
