/*
 * Builds game objects from JSON descriptions and templates. Build creates an object, applies its
 * template if it names one, then applies its own description on top; Apply recurses into children
 * and hands components to ApplyComponents. Problems are collected in errors_ and building goes on.
 * Finish has to be called after the last Build or BuildTemplate: it runs the deferred actions and
 * only then refreshes the active state of the roots.
 */
#include "platform/core/scene_builder.h"

#include <set>
#include <vector>

#include "platform/core/world.h"

namespace by {

// Walks from the object up to its root, putting each parent's name in front: Handle under Door
// under House gives "House/Door/Handle".
std::string ObjectPathOf(const GameObject* go) {
  std::string path = go->name;
  for (auto* p = go->transform().parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
  return path;
}

GameObject* ResolveObjectPath(const ReadContext& ctx, const std::string& path) {
  // The context's own search goes first, so a name used in several copies of a template resolves
  // inside the copy being read before the whole world is tried.
  if (ctx.findObject)
    if (auto* go = ctx.findObject(path)) return go;
  GameObject* found = nullptr;
  World::Get().ForEachObject([&](GameObject& go) {
    // A bare name is compared with object names only; full paths are built just for a path with a
    // slash, which spares walking the parents of each object.
    if (go.name == path || (path.find('/') != std::string::npos && ObjectPathOf(&go) == path)) found = &go;
    return found == nullptr;
  });
  return found;
}

// Tries the scope object itself, then a path below it, then a descendant with that bare name at
// whatever depth, keeping the first one visited.
static GameObject* FindInScope(GameObject* scope, const std::string& path) {
  if (!scope) return nullptr;
  if (scope->name == path) return scope;
  if (auto* t = scope->transform().Find(path)) return &t->gameObject();
  GameObject* found = nullptr;
  scope->transform().Visit([&](Transform& t) {
    if (!found && t.gameObject().name == path) found = &t.gameObject();
  });
  return found;
}

GameObject* SceneBuilder::Build(const json& desc, Transform* parent) {
  std::string name = desc.value("name", std::string("GameObject"));
  GameObject* go = World::Get().CreateObject(name, parent, true);
  created_.push_back(go);
  // Only objects built at depth 0 count as roots. Apply calls Build for children while depth_ is
  // raised, so Finish reaches them through their root and does not refresh them separately.
  if (depth_ == 0) roots_.push_back(go);
  ++depth_;
  GameObject* scope = go;
  if (desc.contains("template")) {
    std::string path = desc["template"].is_string() ? desc["template"].get<std::string>() : "";
    TemplateRef t = Resources::LoadTemplate(path);
    if (t) {
      // Applied before the object's own description, so that values given there override the
      // template's.
      Apply(t->root(), *go, t->path() + ".json", go);
      // Without a name in the description, the template's root name is used, or else the last part
      // of its path: "Templates/Player" gives "Player" instead of the default "GameObject".
      if (!desc.contains("name")) go->name = t->root().value("name", t->name());
    } else {
      ReadContext ctx{file_, name, true, &errors_};
      ctx.Error("template \"" + path + "\" was not found");
    }
  }
  Apply(desc, *go, file_, scope);
  --depth_;
  return go;
}

GameObject* SceneBuilder::BuildTemplate(const Template& t, Transform* parent) {
  GameObject* go = World::Get().CreateObject(t.name(), parent, true);
  created_.push_back(go);
  roots_.push_back(go);
  ++depth_;
  Apply(t.root(), *go, t.path() + ".json", go);
  --depth_;
  return go;
}

void SceneBuilder::Apply(const json& desc, GameObject& go, const std::string& file, GameObject* scope) {
  static const std::set<std::string> known = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                              "template", "components", "children", "comment"};
  ReadContext ctx{file, go.name, true, &errors_};
  if (!desc.is_object()) {
    ctx.Error("expected an object description");
    return;
  }
  // An unknown key is reported but does not stop the rest from being applied. "comment" is
  // accepted and has no effect.
  for (auto it = desc.begin(); it != desc.end(); ++it)
    if (!known.count(it.key())) ctx.Error("unknown key \"" + it.key() + "\"");
  // One bad value skips the values after it in this block: a "layer" that is not a number leaves
  // active, position, rotation and scale untouched. Components and children are still applied.
  try {
    if (desc.contains("name")) go.name = desc["name"].get<std::string>();
    if (desc.contains("tag")) go.tag = desc["tag"].get<std::string>();
    if (desc.contains("layer")) go.layer = desc["layer"].get<int>();
    if (desc.contains("active")) go.SetActive(desc["active"].get<bool>());
    Vec3 v{0};
    Quat q = kIdentity;
    if (desc.contains("position")) { Codec<Vec3>::Read(desc["position"], v, ctx); go.transform().SetLocalPosition(v); }
    if (desc.contains("rotation")) { Codec<Quat>::Read(desc["rotation"], q, ctx); go.transform().SetLocalRotation(q); }
    if (desc.contains("scale")) { Codec<Vec3>::Read(desc["scale"], v, ctx); go.transform().SetLocalScale(v); }
  } catch (const std::exception& e) {
    ctx.Error(e.what());
  }
  if (desc.contains("components")) ApplyComponents(desc["components"], go, file, scope);
  if (desc.contains("children")) {
    if (!desc["children"].is_array()) {
      ctx.Error("\"children\" must be an array");
      return;
    }
    // A child named like one the object already has (from its template) changes that child.
    std::vector<GameObject*> existing;
    // Taken before the loop, so children added by this list are not matched: two new children of
    // the same name become two objects.
    for (auto* t : go.transform().children()) existing.push_back(&t->gameObject());
    for (auto& c : desc["children"]) {
      GameObject* same = nullptr;
      if (c.is_object() && c.contains("name") && c["name"].is_string() && !c.contains("template"))
        for (auto* child : existing)
          if (child->name == c["name"].get<std::string>()) same = child;
      // The matched child becomes the search scope for its own components. A child that names a
      // template never gets here and is built as a new object.
      if (same) Apply(c, *same, file, same);
      else Build(c, &go.transform());
    }
  }
}

void SceneBuilder::ApplyComponents(const json& list, GameObject& go, const std::string& file, GameObject* scope) {
  ReadContext ctx{file, ObjectPathOf(&go), true, &errors_, &deferred_};
  ctx.findObject = [scope](const std::string& path) { return FindInScope(scope, path); };
  if (!list.is_array()) {
    ctx.Error("\"components\" must be an array");
    return;
  }
  std::set<std::string> listed;
  for (auto& entry : list) {
    std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
    const ComponentType* t = ComponentRegistry::Find(type);
    if (!t) {
      ctx.Error("unknown component type \"" + type + "\"");
      continue;
    }
    // An object has one component of a type: a second entry would only change the first.
    if (!listed.insert(type).second) ctx.Error("component \"" + type + "\" listed twice: put the second on a child");
    // A component already there, usually from the template, is read into again instead of being
    // added twice, so a description can adjust what its template set up.
    Component* target = nullptr;
    for (auto& c : go.components())
      if (ComponentRegistry::NameOf(*c) == type) { target = c.get(); break; }
    if (!target) target = go.AddComponent(t->create());
    // Caught per component, so one bad entry does not keep the following ones from being read.
    try {
      t->read(*target, entry, ctx);
    } catch (const std::exception& e) {
      ctx.Error(type + ": " + e.what());
    }
  }
}

void SceneBuilder::Finish() {
  for (auto* go : created_) go->building_ = false;
  // Runs once all objects exist, so an action may refer to an object built after the one that
  // queued it, and before activation, so that its results are in place by then.
  for (auto& f : deferred_) f();
  deferred_.clear();
  for (auto* go : roots_) {
    // Refreshing an earlier root may run code that destroys a later one.
    if (!go->IsAlive()) continue;
    Transform* p = go->transform().parent();
    // An object without a parent counts as having an active one, so its own flag decides.
    go->RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
  }
}

}  // namespace by
