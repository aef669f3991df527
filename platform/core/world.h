#pragma once
// The engine's world: owns every scene object, runs the frame in the engine's order, loads scenes.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"
#include <nlohmann/json_fwd.hpp>

namespace by {

class Template;
using TemplateRef = std::shared_ptr<const Template>;

enum class Phase { Input, Physics, Update, Routines, LateUpdate, Tweens, Camera, UI, Render, EndOfFrame };

// A scene load in progress; progress runs 0 ... 1 and isDone turns true once the scene is active.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
};

class World {
 public:
  static World& Get();
  // Destroys every object, stops every routine, forgets the systems' state and resets time.
  static void Reset();

  World();
  ~World();

  // ---- objects ----
  // `building`: the object waits for its builder before any hook runs.
  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr, bool building = false);
  GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
  GameObject* Instantiate(const TemplateRef& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Deferred: at once the object stops updating and its handles read as gone; hooks run at the frame end.
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* go);

  // ---- finds: hierarchy pre-order in order of creation of the roots ----
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(const std::string& nameOrPath) const;  // active objects only
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // Pre-order visit of every live object; return false from f to stop.
  void ForEachObject(const std::function<bool(GameObject&)>& f, bool includeInactive = true) const;

  // ---- scenes ----
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneId() const { return activeSceneId_; }
  // Raised after a scene became active (its objects awake), with its name.
  void AddSceneLoadedListener(std::function<void(const std::string&)> f);
  // Builds the objects of a scene document (already parsed) at once; used by loads and tests.
  void BuildScene(const std::string& name, const std::string& file, const nlohmann::json& doc);

  // ---- frame ----
  void Step(double realSeconds);
  using System = std::function<void()>;
  // Engine modules (physics, tweens, cameras, UI, renderer) hook their phase of the frame.
  void AddSystem(Phase phase, System s);
  RoutineScheduler& routines() { return routines_; }
  // Engine modules (physics, tweens, input, cameras, UI) live with the world, created on first use:
  //   auto& physics = World::Get().Module<PhysicsWorld>();   (PhysicsWorld(World&) registers its systems)
  template <class M> M& Module();
  template <class M> M* FindModule() const;
  size_t objectCount() const { return objects_.size(); }

  // ---- bookkeeping called by objects ----
  void OnActivated(GameObject& go);
  void Forget(GameObject* go);
  void OnDeactivated(GameObject& go);
  void OnRootChanged(GameObject& go, bool isRoot);
  int RootIndex(const GameObject& go) const;
  void QueueStart(Behaviour* b);
  void RegisterBehaviour(Behaviour* b);
  int NextSceneId() { return ++sceneCounter_; }
  int buildSceneId() const { return buildSceneId_; }

 private:
  void RunStarts();
  void RunUpdates(bool late);
  void EndOfFrame();
  void RunDestroyHooks(Component* c);
  void UnloadScene();
  void RunPhase(Phase p);
  void ProcessSceneLoad();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<std::pair<Phase, System>> systems_;
  std::vector<std::function<void(const std::string&)>> sceneLoaded_;
  RoutineScheduler routines_;
  std::string activeScene_;
  int activeSceneId_ = 0;
  int sceneCounter_ = 0;
  int buildSceneId_ = 0;

  struct ModuleBase {
    virtual ~ModuleBase() = default;
  };
  template <class M> struct ModuleHolder : ModuleBase {
    explicit ModuleHolder(World& w) : module(w) {}
    M module;
  };
  std::vector<std::pair<const std::type_info*, std::unique_ptr<ModuleBase>>> modules_;
  struct PendingLoad;
  std::unique_ptr<PendingLoad> load_;
};

// Shorthands for game code.
inline GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr) {
  return World::Get().Instantiate(t, parent);
}
inline GameObject* Instantiate(const TemplateRef& t, Vec3 p, Quat r, Transform* parent = nullptr) {
  return World::Get().Instantiate(t, p, r, parent);
}
inline void Destroy(GameObject* go) { World::Get().Destroy(go); }
inline void Destroy(Component* c) { World::Get().Destroy(c); }
template <class T> T* FindObjectOfType(bool inc = false) { return World::Get().FindObjectOfType<T>(inc); }
template <class T> std::vector<T*> FindObjectsOfType(bool inc = false) { return World::Get().FindObjectsOfType<T>(inc); }

template <class M>
M* World::FindModule() const {
  for (auto& [id, m] : modules_)
    if (*id == typeid(M)) return &static_cast<ModuleHolder<M>*>(m.get())->module;
  return nullptr;
}

template <class M>
M& World::Module() {
  if (M* m = FindModule<M>()) return *m;
  modules_.emplace_back(&typeid(M), std::make_unique<ModuleHolder<M>>(*this));
  return static_cast<ModuleHolder<M>*>(modules_.back().second.get())->module;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject([&](GameObject& go) {
    found = go.GetComponent<T>();
    if (found) {
      auto* b = dynamic_cast<Behaviour*>(found);
      if (!includeInactive && b && !b->enabled()) found = nullptr;
    }
    return found == nullptr;
  }, includeInactive);
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject([&](GameObject& go) {
    for (auto* c : go.GetComponents<T>()) {
      auto* b = dynamic_cast<Behaviour*>(c);
      if (includeInactive || !b || b->enabled()) out.push_back(c);
    }
    return true;
  }, includeInactive);
  return out;
}

}  // namespace by
