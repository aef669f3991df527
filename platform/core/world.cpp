/*
 * Owns the game's objects and drives them frame by frame. Step advances the clock, runs systems
 * and behaviours in a fixed phase order and finishes in EndOfFrame. Destroy only marks and queues;
 * EndOfFrame runs the destroy hooks, drops the pointers kept in the world's lists and then frees
 * the memory. Scene loads advance there too, one stage per call, so the old scene is replaced
 * after the frame's updates and not in the middle of them.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene_builder.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"

namespace by {
namespace {
std::unique_ptr<World>& Instance() {
  static std::unique_ptr<World> w;
  return w;
}
}  // namespace

World& World::Get() {
  if (!Instance()) Instance() = std::make_unique<World>();
  return *Instance();
}

void World::Reset() {
  if (Instance()) {
    World& w = *Instance();
    for (auto* r : std::vector<GameObject*>(w.roots_)) w.Destroy(r);
    // Destroy hooks run while the instance still exists, so a hook calling Get reaches this world
    // and doesn't create a new one.
    w.EndOfFrame();
    w.routines_.StopEverything();
  }
  Instance().reset();
  Time::Reset();
}

// A requested scene load. Stage 0 reads the document, stage 1 only reports progress, and stage 2
// swaps the scenes, so callers can watch progress over several frames.
struct World::PendingLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> op;
  int stage = 0;
  json doc;
  std::string file;
};

World::World() = default;
World::~World() {
  routines_.StopEverything();
  // Modules go before the objects that may still point into them.
  systems_.clear();
  while (!modules_.empty()) modules_.pop_back();
}

GameObject* World::CreateObject(const std::string& name, Transform* parent, bool building) {
  auto owned = std::make_unique<GameObject>(name);
  GameObject* go = owned.get();
  // index_ is the object's slot in objects_; Forget relies on it to remove the object without a
  // search.
  go->index_ = objects_.size();
  go->building_ = building;
  go->sceneId_ = buildSceneId_ ? buildSceneId_ : activeSceneId_;
  objects_.push_back(std::move(owned));
  roots_.push_back(go);
  if (parent) go->transform().SetParent(parent, false);
  // An object being built stays asleep here, because SceneBuilder::Finish activates it once its
  // fields and references are filled.
  if (!building) go->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
  return go;
}

GameObject* World::Instantiate(const TemplateRef& t, Transform* parent) {
  if (!t) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  SceneBuilder b(t->path() + ".json");
  GameObject* go = b.BuildTemplate(*t, parent);
  // Renamed before Finish, so that Awake already sees the clone's name.
  go->name = t->name() + "(Clone)";
  b.Finish();
  return go;
}

GameObject* World::Instantiate(const TemplateRef& t, Vec3 position, Quat rotation, Transform* parent) {
  if (!t) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  SceneBuilder b(t->path() + ".json");
  GameObject* go = b.BuildTemplate(*t, parent);
  go->name = t->name() + "(Clone)";
  // The pose is set before Finish, so Awake and OnEnable run with the object in its final place.
  go->transform().SetPositionAndRotation(position, rotation);
  b.Finish();
  return go;
}

void World::Destroy(GameObject* go) {
  if (!go || !go->IsAlive()) return;
  // The object is marked at once but stays in memory until EndOfFrame, so pointers used during the
  // frame remain valid.
  go->MarkDestroyed();
  pendingDestroy_.push_back(go);
}

void World::Destroy(Component* c) {
  if (!c || !c->IsAlive()) return;
  routines_.StopAll(c);
  c->EndLife();
  pendingComponentDestroy_.push_back(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Transform* root = go->transform().root();
  // UnloadScene tests only roots, so the whole tree is marked from its root, whichever object was
  // passed.
  root->Visit([](Transform& t) { t.gameObject().survives_ = true; });
}

// Visits objects in pre-order until f returns false. A dead, half-built or, unless asked for,
// inactive object is skipped together with its whole subtree.
void World::ForEachObject(const std::function<bool(GameObject&)>& f, bool includeInactive) const {
  bool stop = false;
  std::function<void(Transform&)> visit = [&](Transform& t) {
    GameObject& go = t.gameObject();
    if (stop || !go.IsAlive() || go.building_) return;
    if (!includeInactive && !go.activeInHierarchy()) return;
    if (!f(go)) { stop = true; return; }
    for (size_t i = 0; i < t.children().size() && !stop; ++i) visit(*t.children()[i]);
  };
  for (size_t i = 0; i < roots_.size() && !stop; ++i) visit(roots_[i]->transform());
}

GameObject* World::Find(const std::string& nameOrPath) const {
  GameObject* found = nullptr;
  bool isPath = nameOrPath.find('/') != std::string::npos;
  ForEachObject([&](GameObject& go) {
    // A name with a slash must equal the object's path; a plain name takes the first match in
    // pre-order.
    if (isPath ? ObjectPathOf(&go) == nameOrPath : go.name == nameOrPath) found = &go;
    return found == nullptr;
  }, false);
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& go) {
    if (go.tag == tag) out.push_back(&go);
    return true;
  }, false);
  return out;
}

void World::OnActivated(GameObject& go) {
  auto& comps = go.components_;
  // Size and active flag are checked on each turn because a component's hook may add components or
  // deactivate the owner.
  for (size_t i = 0; i < comps.size() && go.activeInHierarchy_; ++i)
    if (comps[i]->IsAlive()) comps[i]->OnOwnerActivation(true);
}

void World::OnDeactivated(GameObject& go) {
  auto& comps = go.components_;
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i]->IsAlive()) comps[i]->OnOwnerActivation(false);
}

void World::OnRootChanged(GameObject& go, bool isRoot) {
  if (isRoot) {
    roots_.push_back(&go);
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &go), roots_.end());
  }
}

int World::RootIndex(const GameObject& go) const {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  return static_cast<int>(it - roots_.begin());
}

void World::QueueStart(Behaviour* b) {
  if (b->startQueued_) return;
  b->startQueued_ = true;
  pendingStart_.push_back(b);
}

void World::RegisterBehaviour(Behaviour* b) { behaviours_.push_back(b); }

void World::AddSystem(Phase phase, System s) {
  systems_.emplace_back(phase, std::move(s));
  // The stable sort keeps systems of the same phase in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return static_cast<int>(a.first) < static_cast<int>(b.first); });
}

void World::AddSceneLoadedListener(std::function<void(const std::string&)> f) { sceneLoaded_.push_back(std::move(f)); }

void World::RunPhase(Phase p) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].first == p) systems_[i].second();
}

void World::RunStarts() {
  std::vector<Behaviour*> starting;
  // Behaviours queued by a Start go into the emptied list and wait for the next frame.
  starting.swap(pendingStart_);
  for (auto* b : starting) {
    // Cleared even when Start is not run below, so a behaviour that is disabled now can be queued
    // again later.
    b->startQueued_ = false;
    if (b->IsAlive() && !b->started_ && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->Start();
    }
  }
}

void World::RunUpdates(bool late) {
  // The count is fixed up front, so behaviours registered during the pass are not reached by it.
  // Entries are removed only in EndOfFrame, which keeps the index valid.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->started_ || !b->enabled_ || !b->IsAlive() || !b->gameObject().activeInHierarchy_) continue;
    if (late) b->LateUpdate();
    else b->Update();
  }
}

void World::Step(double realSeconds) {
  Time::Advance(realSeconds);
  RunPhase(Phase::Input);
  RunPhase(Phase::Physics);
  // Starts come before the updates, so a behaviour has had its Start before its first Update.
  RunStarts();
  RunPhase(Phase::Update);
  RunUpdates(false);
  routines_.RunFrameWaits();
  RunPhase(Phase::Routines);
  RunUpdates(true);
  RunPhase(Phase::LateUpdate);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Camera);
  RunPhase(Phase::UI);
  RunPhase(Phase::Render);
  EndOfFrame();
}

void World::EndOfFrame() {
  routines_.RunEndOfFrame();
  RunPhase(Phase::EndOfFrame);
  // Hooks of destroyed objects may destroy more; run until nothing is pending.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Component*> comps;
    // The queues are swapped out, so whatever the hooks destroy lands in the emptied queues for
    // the next round.
    comps.swap(pendingComponentDestroy_);
    for (auto* c : comps) RunDestroyHooks(c);
    std::vector<GameObject*> gos;
    gos.swap(pendingDestroy_);
    std::vector<GameObject*> all;
    std::unordered_set<GameObject*> seen;
    for (auto* go : gos)
      go->transform().Visit([&](Transform& t) {
        // If a child and its parent were both destroyed, the child is reached twice; the set lists
        // it once.
        if (seen.insert(&t.gameObject()).second) all.push_back(&t.gameObject());
      });
    for (auto* go : all)
      for (size_t i = 0; i < go->components_.size(); ++i) RunDestroyHooks(go->components_[i].get());
    // Forget dead pointers before the memory goes.
    auto dead = [](Behaviour* b) { return !b->IsAlive(); };
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
    for (auto* c : comps) {
      // Must come before Forget, because the component's owner is still read here.
      auto& list = c->gameObject().components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    for (auto* go : gos) {
      go->transform().DetachFromParent();
      roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end());
    }
    // Parents precede their children in a tree's visit, so going backwards frees the children
    // first.
    for (auto it = all.rbegin(); it != all.rend(); ++it) Forget(*it);
  }
  ProcessSceneLoad();
}

void World::RunDestroyHooks(Component* c) {
  // A component can be queued itself and also belong to a destroyed object; the flag keeps its
  // hooks to one run.
  if (c->destroyHooksRun_) return;
  c->destroyHooksRun_ = true;
  c->OnComponentDestroyed();
}

void World::Forget(GameObject* go) {
  size_t i = go->index_;
  if (i >= objects_.size() || objects_[i].get() != go) return;
  // Held until the function returns, so the destructor runs when objects_ is consistent again.
  std::unique_ptr<GameObject> owned = std::move(objects_[i]);
  if (i + 1 != objects_.size()) {
    // The last object fills the gap: removing slot 2 of 5 moves slot 4 there, and its index_
    // becomes 2.
    objects_[i] = std::move(objects_.back());
    objects_[i]->index_ = i;
  }
  objects_.pop_back();
}

// ---- scenes ----

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  load_ = std::make_unique<PendingLoad>();
  load_->name = name;
  load_->op = op;
  return op;
}

void World::UnloadScene() {
  for (auto* r : std::vector<GameObject*>(roots_))
    if (!r->survives_) Destroy(r);
  // Destroy hooks run now, before the next scene wakes.
  auto load = std::move(load_);
  // EndOfFrame ends in ProcessSceneLoad, which would start on the waiting load again if load_ were
  // still set.
  EndOfFrame();
  load_ = std::move(load);
}

void World::ProcessSceneLoad() {
  if (!load_) return;
  PendingLoad& l = *load_;
  if (l.stage == 0) {
    l.file = "Scenes/" + l.name + ".json";
    auto doc = Resources::LoadJson("Scenes/" + l.name);
    if (!doc) {
      Log::Error("Scene '" + l.name + "' couldn't be loaded because it has not been added to the assets");
      // Reported as done even though nothing was loaded, so that waiting code goes on; the current
      // scene stays.
      l.op->isDone = true;
      load_.reset();
      return;
    }
    l.doc = std::move(*doc);
    l.op->progress = 0.45f;
    l.stage = 1;
    return;
  }
  if (l.stage == 1) {
    l.op->progress = 0.9f;
    l.stage = 2;
    return;
  }
  // Taken out of load_ first, so a load requested by the new scene while it wakes is kept as the
  // next one.
  auto pending = std::move(load_);
  UnloadScene();
  BuildScene(pending->name, pending->file, pending->doc);
  pending->op->progress = 1;
  pending->op->isDone = true;
}

void World::BuildScene(const std::string& name, const std::string& file, const json& doc) {
  activeScene_ = name;
  activeSceneId_ = NextSceneId();
  // While this is set, CreateObject stamps new objects with this scene's id.
  buildSceneId_ = activeSceneId_;
  SceneBuilder b(file);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    Log::Error(file + ": a scene needs an \"objects\" array");
  } else {
    for (auto& d : doc["objects"]) b.Build(d, nullptr);
  }
  // Runs after all objects are built, so references can name objects that come later in the file.
  b.Finish();
  buildSceneId_ = 0;
  Trace::Event("scene_loaded", {{"scene", name}});
  // A copy is walked because a listener may add another, and growing the vector would invalidate
  // the loop.
  auto listeners = sceneLoaded_;
  for (auto& f : listeners) f(name);
}

}  // namespace by
