#pragma once
// Scene objects and the components they carry.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace by {

class GameObject;
class World;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Whether the UI layout must look this component up (safe areas, fitters, layout groups): the layout
  // passes over the many objects that carry none without asking for each kind.
  virtual bool DrivesLayout() const { return false; }

 protected:
  friend class GameObject;
  friend class World;
  // A component's part of its owner's activation; behaviours run their hooks here.
  virtual void OnOwnerActivation(bool /*active*/) {}
  virtual void OnComponentDestroyed() {}
  // Colliders and the like follow their object's moves and activity through this.
  virtual void OnTransformParentChanged() {}

 private:
  GameObject* owner_ = nullptr;
  bool destroyHooksRun_ = false;
};

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }
  bool survivesSceneChange() const { return survives_; }
  // The scene load that created this object (0 for run-time objects); survivors keep theirs.
  int sceneId() const { return sceneId_; }

  template <class T, class... A> T* AddComponent(A&&... args);
  Component* AddComponent(std::unique_ptr<Component> c);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false);
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
  template <class T> T* GetComponentInParent();
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Internal: the world's bookkeeping.
  void OnParentChanged(bool wasRoot);
  int RootIndex() const;

 private:
  friend class World;
  friend class Transform;
  friend class SceneBuilder;
  void RefreshActive(bool parentActive);  // recomputes activeInHierarchy and runs hooks on change
  void MarkDestroyed();

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the world activates it
  bool survives_ = false;
  bool building_ = false;  // under construction from data: hooks wait for the build to end
  int sceneId_ = 0;
  size_t index_ = 0;  // position in the world's ownership list
};

// ---- templates ----

inline Transform& Component::transform() const { return owner_->transform(); }
inline const std::string& Component::name() const { return owner_->name; }

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
  std::vector<T*> out;
  transform_.Visit([&](Transform& t) {
    auto& go = t.gameObject();
    if (!go.IsAlive() || (!includeInactive && !go.activeInHierarchy())) return;
    for (auto* c : go.GetComponents<T>()) out.push_back(c);
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
  T* found = nullptr;
  transform_.Visit([&](Transform& t) {
    auto& go = t.gameObject();
    if (found || !go.IsAlive() || (!includeInactive && !go.activeInHierarchy())) return;
    found = go.GetComponent<T>();
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() {
  for (Transform* t = &transform_; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return owner_->GetComponentsInChildren<T>(inc);
}

// The component of that type on the object, or a newly added one; none for no object.
template <class T>
T* GetOrAddComponent(GameObject* go) {
  if (!go) return nullptr;
  if (auto* c = go->GetComponent<T>()) return c;
  return go->AddComponent<T>();
}

}  // namespace by
