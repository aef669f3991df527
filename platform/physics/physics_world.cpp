/*
 * Turns collider poses into trigger callbacks. Refresh copies a changed collider's pose, shape and
 * layer into its proxy, files its box in one of four broad phases and queues its id. Step drains
 * that queue: UpdateContacts compares the overlaps found now with the stored contacts, and
 * Dispatch calls the behaviours last, from a list of events. A proxy's index is its id in the
 * queue, the broad phases and the contacts. Neighbours, contacts and ignores are stored on both
 * sides of a pair, so both sides must change together.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace by {
namespace {

// The margin of a moving body's box in the broad phase.
constexpr float kMargin = 0.5f;

bool Inside(const geom::Aabb& box, const geom::Aabb& outer) {
  return glm::all(glm::greaterThanEqual(box.min, outer.min)) && glm::all(glm::lessThanEqual(box.max, outer.max));
}


// Walks up to the root with a component lookup at each level, which is why Refresh keeps the
// answer in the proxy.
bool InMovingBody(const Collider& c) {
  if (c.isMover()) return true;
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<MovingBody>()) return true;
  return false;
}

// Liveness is tested right before each call, since an earlier behaviour's hook may have destroyed
// a later one.
void Send(Collider* self, Collider* other, void (Behaviour::*hook)(Collider*)) {
  for (Behaviour* b : self->gameObject().GetComponents<Behaviour>())
    if (b->IsAlive()) (b->*hook)(other);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) {
  layerMatrix_.fill(~0u);
  // The system holds this pointer, so the object must keep its address while the world runs it.
  world.AddSystem(Phase::Physics, [this] { Step(); });
}

// ---- the contact pass ----

void PhysicsWorld::Step() {
  Events events;
  RefreshAll(events);
  std::vector<uint32_t> queue;
  // Taking the list first leaves queue_ free for ids that callbacks queue during Dispatch; they
  // wait for the next pass.
  queue.swap(queue_);
  for (uint32_t id : queue) {
    proxies_[id].queued = false;
    // A queued collider may have been unregistered or detached since. An id freed and reused while
    // queued can come up twice; the second turn finds nothing new.
    if (proxies_[id].collider && proxies_[id].grid >= 0) UpdateContacts(id, events);
  }
  Dispatch(events);
}

void PhysicsWorld::SyncTransforms() {
  Events events;
  RefreshAll(events);
  // Only exits can be in the list here, from colliders found no longer live; changed ones stay
  // queued for Step.
  Dispatch(events);
}

void PhysicsWorld::RefreshAll(Events& events) {
  for (uint32_t id = 0; id < proxies_.size(); ++id)
    if (proxies_[id].collider) Refresh(id, events);
  fresh_.clear();
}

void PhysicsWorld::RefreshFresh() {
  if (fresh_.empty()) return;
  Events events;
  for (uint32_t id : fresh_)
    if (proxies_[id].collider) Refresh(id, events);
  // Cleared before the callbacks run, so that colliders they register stay listed.
  fresh_.clear();
  Dispatch(events);
}

// Takes the collider's pose and shape when they changed, and queues its contacts for the next pass.
void PhysicsWorld::Refresh(uint32_t id, Events& events) {
  // Callbacks could register colliders and so move the proxies in memory; they wait in events,
  // which keeps this reference valid.
  Proxy& p = proxies_[id];
  Collider& c = *p.collider;
  if (!c.isLive()) {
    if (p.grid >= 0 || !p.contacts.empty()) Detach(id, events);
    return;
  }
  const glm::mat4& m = c.transform().localToWorldMatrix();
  LocalShape local = c.localShape();
  int layer = c.gameObject().layer;
  // Resting colliders leave here and are not queued. One without a broad phase must go on even if
  // nothing differs, or it would not be filed again after being re-enabled.
  if (p.grid >= 0 && !p.stale && m == p.matrix && local == p.local && layer == p.layer &&
      c.isTrigger == p.trigger)
    return;
  p.matrix = m;
  p.local = local;
  p.layer = layer;
  p.trigger = c.isTrigger;
  p.shape = ToWorld(local, c.transform());
  p.box = geom::BoundsOf(p.shape);
  // Whether it belongs to a moving body is looked up again whenever it leaves its margin.
  if (p.stale || p.grid < 0 || !Inside(p.box, p.fat)) p.moving = InMovingBody(c);
  p.stale = false;
  int grid = GridOf(p.moving, p.trigger);
  if (p.grid != grid || !Inside(p.box, p.fat)) {
    // Moving bodies get a margin, so that small steps keep their neighbours.
    p.fat = p.box.Grown(p.moving ? kMargin : 0);
    // A change of broad phase must take the id out of the old one, or queries would find it in
    // both.
    if (p.grid >= 0 && p.grid != grid) grids_[p.grid].Remove(id);
    p.grid = grid;
    grids_[grid].Set(id, p.fat);
    // The search itself waits for UpdateContacts, so several moves between two passes cost one
    // search.
    p.regrid = true;
  }
  // Queued even when the box stayed within its margin, because the exact overlap may have changed.
  Queue(id);
}

void PhysicsWorld::Queue(uint32_t id) {
  if (proxies_[id].queued) return;
  proxies_[id].queued = true;
  queue_.push_back(id);
}

void PhysicsWorld::QueueAll() {
  for (uint32_t id = 0; id < proxies_.size(); ++id)
    if (proxies_[id].collider) Queue(id);
}

// Neighbours: colliders whose margin boxes overlap and whose broad phases can pair (a moving body and
// a trigger among the two). Kept on both sides, so that whichever side moves tests the pair.
void PhysicsWorld::FindNeighbours(uint32_t id) {
  // Both sides are unlinked first, or a pair found again from its other side would be listed
  // twice.
  ForgetNeighbours(id);
  int own = proxies_[id].grid;
  for (int grid = 0; grid < static_cast<int>(grids_.size()); ++grid) {
    // Bit 1 of a grid number means moving, bit 0 trigger, and the two grids need both bits between
    // them. A static solid (0) searches only grid 3, a static trigger (1) grids 2 and 3, a moving
    // solid (2) grids 1 and 3, a moving trigger (3) all four.
    if (!((own | grid) & 2) || !((own | grid) & 1)) continue;
    grids_[grid].Query(proxies_[id].fat, [&](uint32_t other) {
      if (other == id) return;
      proxies_[id].near.push_back(other);
      proxies_[other].near.push_back(id);
    });
  }
}

void PhysicsWorld::ForgetNeighbours(uint32_t id) {
  for (uint32_t other : proxies_[id].near) {
    auto& list = proxies_[other].near;
    // The last entry fills the gap; order is free here, since UpdateContacts sorts its results.
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) continue;
    *it = list.back();
    list.pop_back();
  }
  proxies_[id].near.clear();
}

void PhysicsWorld::UpdateContacts(uint32_t id, Events& events) {
  if (proxies_[id].regrid) {
    proxies_[id].regrid = false;
    FindNeighbours(id);
  }
  // Shared between calls to keep its memory, so nothing called below may use it.
  std::vector<uint32_t>& now = scratch_;
  now.clear();
  const Proxy& self = proxies_[id];
  for (uint32_t other : self.near) {
    const Proxy& q = proxies_[other];
    // Cheap tests come first; the exact shapes and the walk up the parents run only for pairs that
    // pass them.
    if (self.box.Overlaps(q.box) && CanPair(self, q) && geom::Overlap(self.shape, q.shape) && !Excluded(self, q))
      now.push_back(other);
  }
  // The binary search needs this order. With contacts 3 and 7 and overlaps 7 and 9, 3 ends, 7
  // keeps its contact and reported flag, and 9 is added.
  std::sort(now.begin(), now.end());
  // Runs backwards because EndContact erases from this same list.
  for (size_t i = proxies_[id].contacts.size(); i-- > 0;) {
    uint32_t other = proxies_[id].contacts[i].other;
    if (!std::binary_search(now.begin(), now.end(), other)) EndContact(id, other, events);
  }
  for (uint32_t other : now)
    if (!FindContact(id, other)) AddContact(id, other, events);
}

bool PhysicsWorld::CanPair(const Proxy& a, const Proxy& b) const {
  return (a.trigger || b.trigger) && (a.moving || b.moving) && LayersCollide(a.layer, b.layer);
}

// Told to ignore each other, or one body: an object's colliders and those of its children.
bool PhysicsWorld::Excluded(const Proxy& a, const Proxy& b) const {
  const Transform& ta = a.collider->transform();
  const Transform& tb = b.collider->transform();
  if (ta.IsChildOf(&tb) || tb.IsChildOf(&ta)) return true;
  // One list is enough, as IgnoreCollision writes both.
  return std::find(a.ignored.begin(), a.ignored.end(), b.collider) != a.ignored.end();
}

// The pointer holds only until that contact list next changes.
PhysicsWorld::Contact* PhysicsWorld::FindContact(uint32_t a, uint32_t b) {
  for (auto& c : proxies_[a].contacts)
    if (c.other == b) return &c;
  return nullptr;
}

void PhysicsWorld::AddContact(uint32_t a, uint32_t b, Events& events) {
  proxies_[a].contacts.push_back({b, false});
  proxies_[b].contacts.push_back({a, false});
  events.push_back({proxies_[a].collider, proxies_[b].collider, a, b, true, false});
}

void PhysicsWorld::EndContact(uint32_t a, uint32_t b, Events& events) {
  Contact* c = FindContact(a, b);
  if (!c) return;
  // Read before the contact is erased; the event carries it, as Dispatch can no longer look it up.
  bool reported = c->reported;
  auto drop = [](std::vector<Contact>& list, uint32_t other) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Contact& x) { return x.other == other; }),
               list.end());
  };
  drop(proxies_[a].contacts, b);
  drop(proxies_[b].contacts, a);
  events.push_back({proxies_[a].collider, proxies_[b].collider, a, b, false, reported});
}

void PhysicsWorld::Detach(uint32_t id, Events& events) {
  if (proxies_[id].grid >= 0) grids_[proxies_[id].grid].Remove(id);
  // Makes Refresh file the collider anew once it is live again.
  proxies_[id].grid = -1;
  ForgetNeighbours(id);
  while (!proxies_[id].contacts.empty()) EndContact(id, proxies_[id].contacts.back().other, events);
}

// Callbacks may enable, disable, move or destroy colliders: an enter is delivered only while its pair
// still stands, and an exit only for a pair whose enter was delivered.
void PhysicsWorld::Dispatch(const Events& events) {
  for (const PairEvent& e : events) {
    if (!e.enter) {
      if (e.reported) {
        Send(e.a, e.b, &Behaviour::OnTriggerExit);
        Send(e.b, e.a, &Behaviour::OnTriggerExit);
      }
      continue;
    }
    auto current = [&] {
      // An id freed by a callback may already belong to another collider, so the pointers are
      // compared as well.
      return e.ia < proxies_.size() && e.ib < proxies_.size() && proxies_[e.ia].collider == e.a &&
             proxies_[e.ib].collider == e.b && FindContact(e.ia, e.ib);
    };
    // The pair is checked before either collider is touched, since one may be gone. A pair skipped
    // for not being live stays unreported, so its end sends no exit.
    if (!current() || FindContact(e.ia, e.ib)->reported || !e.a->isLive() || !e.b->isLive()) continue;
    // Marked before the hooks run: if one disables a side, the contact ends as reported and its
    // exit follows.
    FindContact(e.ia, e.ib)->reported = true;
    FindContact(e.ib, e.ia)->reported = true;
    Send(e.a, e.b, &Behaviour::OnTriggerEnter);
    if (current()) Send(e.b, e.a, &Behaviour::OnTriggerEnter);
  }
}

// ---- bookkeeping ----

uint32_t PhysicsWorld::EnsureProxy(Collider& c) {
  if (c.proxy_ >= 0) return static_cast<uint32_t>(c.proxy_);
  uint32_t id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<uint32_t>(proxies_.size());
    // Growth may move every proxy, so no reference to one may be kept across this call.
    proxies_.emplace_back();
  }
  proxies_[id].collider = &c;
  c.proxy_ = static_cast<int>(id);
  return id;
}

void PhysicsWorld::Register(Collider& c) {
  uint32_t id = EnsureProxy(c);
  // Listed even though it is refreshed below, because its pose may still be set before the first
  // query.
  fresh_.push_back(id);
  Events events;
  Refresh(id, events);
  Dispatch(events);
}

void PhysicsWorld::OnLiveChanged(Collider& c) {
  // On a deactivation this leads through Refresh to Detach, so exits go out at once.
  if (c.proxy_ >= 0) Register(c);
}

void PhysicsWorld::RefreshBodies(GameObject& root) {
  root.transform().Visit([&](Transform& t) {
    // Only marks them: gaining or losing a body changes nothing Refresh compares, so it would
    // otherwise return early.
    for (auto& comp : t.gameObject().components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->proxy_ >= 0) proxies_[c->proxy_].stale = true;
  });
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.proxy_ < 0) return;
  uint32_t id = static_cast<uint32_t>(c.proxy_);
  Events events;
  // Must precede the reset, since the exit events take their collider pointers from the proxy.
  Detach(id, events);
  // Takes this collider out of its partners' lists, which would otherwise keep a dangling pointer.
  for (const Collider* other : proxies_[id].ignored) {
    auto& list = proxies_[other->proxy_].ignored;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  }
  proxies_[id] = Proxy{};
  free_.push_back(id);
  c.proxy_ = -1;
  Dispatch(events);
}

size_t PhysicsWorld::contactCount() const {
  size_t n = 0;
  for (const auto& p : proxies_) n += p.contacts.size();
  // Each pair is stored on both sides.
  return n / 2;
}

// ---- filters ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!LayerBit(a) || !LayerBit(b)) {
    Log::Error("IgnoreLayerCollision: layer numbers must be between 0 and 31");
    return;
  }
  // Both rows change, keeping the matrix symmetric: for 3 and 5, bit 5 of row 3 and bit 3 of row
  // 5.
  for (auto [row, col] : {std::pair{a, b}, std::pair{b, a}}) {
    if (ignore) layerMatrix_[row] &= ~LayerBit(col);
    else layerMatrix_[row] |= LayerBit(col);
  }
  // Resting colliders are not queued by themselves, so their pairs would otherwise keep the old
  // rule.
  QueueAll();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // A layer outside the matrix meets every layer.
  if (!LayerBit(a) || !LayerBit(b)) return true;
  return layerMatrix_[a] & LayerBit(b);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (&a == &b) return;
  // Works before either collider is registered. Ids are kept, not references, since the second
  // call may grow the list.
  uint32_t ia = EnsureProxy(a), ib = EnsureProxy(b);
  for (auto [self, other] : {std::pair{ia, &b}, std::pair{ib, &a}}) {
    auto& list = proxies_[self].ignored;
    auto it = std::find(list.begin(), list.end(), other);
    if (ignore && it == list.end()) list.push_back(other);
    if (!ignore && it != list.end()) list.erase(it);
  }
  // The contact ends or begins in the next Step, not here.
  Queue(ia);
  Queue(ib);
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
  if (a.proxy_ < 0) return false;
  const auto& list = proxies_[a.proxy_].ignored;
  return std::find(list.begin(), list.end(), &b) != list.end();
}

}  // namespace by
