/*
 * Hands out scene objects made from templates and takes them back for reuse. mapCache holds a
 * stack of free copies for each template, and mapPrefabs remembers which template a copy was made
 * from, so a returned copy finds its stack. The static calls go through Instance(), which finds or
 * creates the pool when none is set. A popped copy leaves its stack but keeps its mapPrefabs
 * entry, and that entry is how a later push recognises it.
 */
#include "core/objects_pool.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT_ADDED_BY_CODE(ObjectsPool);

namespace {
Ref<ObjectsPool> g_instance;
}

ObjectsPool& ObjectsPool::Instance() {
  if (!g_instance) {
    ObjectsPool* found = World::Get().FindObjectOfType<ObjectsPool>();
    if (!found) found = World::Get().CreateObject("[ObjectsPool](Auto created)")->AddComponent<ObjectsPool>();
    g_instance = found;
    // A pool found before its own Awake is filled here; isInitialized keeps Awake from filling it
    // a second time.
    found->Initialize();
  }
  return *g_instance;
}

bool ObjectsPool::IsExist() { return static_cast<bool>(g_instance); }

void ObjectsPool::Awake() {
  // A second pool stays uninitialised, so its precache list makes no copies unless Instance()
  // picks it up later.
  if (g_instance && g_instance.get() != this) {
    Log::Error("We has more than one ObjectsPool!");
    return;
  }
  g_instance = this;
  Initialize();
}

void ObjectsPool::OnDestroy() {
  // A duplicate pool that is destroyed must not clear the reference to the one in use.
  if (g_instance.get() == this || !g_instance) g_instance = nullptr;
}

void ObjectsPool::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  for (auto& info : precache) {
    if (!info.Prefab) {
      Log::Error("ObjectsPool: null prefab in precache!");
      continue;
    }
    auto& stack = mapCache[info.Prefab.get()];
    for (int i = 0; i < info.PreCacheCount; ++i) {
      GameObject* copy = World::Get().Instantiate(info.Prefab);
      copy->SetActive(false);
      stack.push_back(copy);
      mapPrefabs[copy] = {copy, info.Prefab};
    }
  }
}

GameObject* ObjectsPool::Pop(const TemplateRef& p) { return Instance().PopImpl(p, nullptr, Vec3(0), kIdentity); }
GameObject* ObjectsPool::Pop(const TemplateRef& p, Transform* parent) { return Instance().PopImpl(p, parent, Vec3(0), kIdentity); }
GameObject* ObjectsPool::Pop(const TemplateRef& p, Vec3 pos, Quat rot) { return Instance().PopImpl(p, nullptr, pos, rot); }
GameObject* ObjectsPool::Pop(const TemplateRef& p, Transform* parent, Vec3 pos, Quat rot) {
  return Instance().PopImpl(p, parent, pos, rot);
}

GameObject* ObjectsPool::PopImpl(const TemplateRef& prefab, Transform* parent, Vec3 position, Quat rotation) {
  if (!prefab) {
    Log::Error("ObjectsPool: null prefab!");
    return nullptr;
  }
  auto& stack = mapCache[prefab.get()];
  // Copies destroyed from outside (a scene change) are forgotten here.
  while (!stack.empty() && !stack.back()) stack.pop_back();
  // With PreCacheCount 2, three pops in a row reuse two copies and instantiate the third.
  if (stack.empty()) {
    GameObject* copy;
    if (parent) {
      copy = World::Get().Instantiate(prefab, parent);
      copy->transform().SetLocalPosition(position);
      copy->transform().SetLocalRotation(rotation);
    } else {
      copy = World::Get().Instantiate(prefab, position, rotation);
    }
    mapPrefabs[copy] = {copy, prefab};
    return copy;
  }
  GameObject* copy = stack.back().get();
  stack.pop_back();
  copy->transform().SetParent(nullptr, true);
  if (parent) copy->transform().SetParent(parent, true);
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalRotation(rotation);
  // Activated last, so that whatever reacts to activation finds the copy already parented and
  // placed.
  copy->SetActive(true);
  return copy;
}

void ObjectsPool::Push(GameObject* copy) { Instance().PushImpl(copy); }

void ObjectsPool::Push(GameObject* copy, float delay) {
  ObjectsPool& pool = Instance();
  pool.StartCoroutine(pool.PushLater(copy, delay));
}

// The copy is held as a Ref, so one destroyed during the wait reads as null and is not pushed.
Routine ObjectsPool::PushLater(Ref<GameObject> copy, float delay) {
  co_await WaitSeconds(delay);
  if (copy) PushImpl(copy.get());
}

void ObjectsPool::PushImpl(GameObject* copy) {
  if (!copy) {
    Log::Error("ObjectsPool: null obj to push!");
    return;
  }
  auto it = mapPrefabs.find(copy);
  // The map key is a bare address, which a new object may get after the old one is gone; the
  // stored Ref tells the two apart.
  if (it != mapPrefabs.end() && it->second.copy.get() == copy) {
    auto& stack = mapCache[it->second.prefab.get()];
    // A second push of a copy already free would hand it out twice later.
    if (std::find(stack.begin(), stack.end(), Ref<GameObject>(copy)) == stack.end()) stack.push_back(copy);
  } else {
    if (it != mapPrefabs.end()) mapPrefabs.erase(it);  // a stale entry for a reused address
    Log::Error("ObjectsPool: Push object what not in pool! ");
  }
  // An object the pool did not make is switched off and detached as well, though it enters no
  // stack.
  copy->SetActive(false);
  copy->transform().SetParent(nullptr, true);
}

// Counts the live copies only, because destroyed ones stay in the stack until a pop finds them on
// top.
size_t ObjectsPool::freeCount(const TemplateRef& prefab) const {
  auto it = mapCache.find(prefab.get());
  if (it == mapCache.end()) return 0;
  size_t n = 0;
  for (auto& r : it->second) n += static_cast<bool>(r);
  return n;
}

}  // namespace by
