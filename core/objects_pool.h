#pragma once
// Reuses scene objects by template: thing visuals, effects. One pool is the instance; a copy popped from
// it is either a reused inactive copy (last pushed first) or a new one.
#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

struct PreCacheInfo {
  TemplateRef Prefab;
  int PreCacheCount = 0;
  template <class D> static void Describe(D& d) {
    d("Prefab", &PreCacheInfo::Prefab);
    d("PreCacheCount", &PreCacheInfo::PreCacheCount);
  }
};

class ObjectsPool : public Behaviour {
 public:
  std::vector<PreCacheInfo> precache;
  template <class D> static void Describe(D& d) { d("precache", &ObjectsPool::precache); }

  // The pool in use: the instance, else one found in the scene, else a new "[ObjectsPool](Auto created)".
  static ObjectsPool& Instance();
  static bool IsExist();

  static GameObject* Pop(const TemplateRef& prefab);
  static GameObject* Pop(const TemplateRef& prefab, Transform* parent);
  static GameObject* Pop(const TemplateRef& prefab, Vec3 position, Quat rotation);
  static GameObject* Pop(const TemplateRef& prefab, Transform* parent, Vec3 position, Quat rotation);
  static void Push(GameObject* copy);
  // After `delay` seconds of game time.
  static void Push(GameObject* copy, float delay);

  size_t freeCount(const TemplateRef& prefab) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Initialize();
  GameObject* PopImpl(const TemplateRef& prefab, Transform* parent, Vec3 position, Quat rotation);
  void PushImpl(GameObject* copy);
  Routine PushLater(Ref<GameObject> copy, float delay);

  struct Made {
    Ref<GameObject> copy;
    TemplateRef prefab;
  };
  std::map<const Template*, std::vector<Ref<GameObject>>> mapCache;
  std::map<const GameObject*, Made> mapPrefabs;
  bool isInitialized = false;
};

}  // namespace by
