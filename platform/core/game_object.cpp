/*
 * Keeps each object's effective activity in step with its own flag and its ancestors'. SetActive
 * and OnParentChanged feed RefreshActive, which notifies the world of a change and then descends
 * to the children. While building_ is set, no activation runs.
 */
#include "platform/core/game_object.h"

#include "platform/core/world.h"

namespace by {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}
GameObject::~GameObject() = default;

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  if (auto* b = dynamic_cast<Behaviour*>(raw)) World::Get().RegisterBehaviour(b);
  // On an active object a behaviour's Awake and OnEnable run here, before the caller receives the
  // pointer.
  if (activeInHierarchy_ && !building_) raw->OnOwnerActivation(true);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (building_ || !IsAlive()) return;
  Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = activeSelf_ && parentActive && IsAlive() && !building_;
  // Children depend on this value alone, so an unchanged result ends the walk; SetActive under an
  // inactive parent runs no hooks.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now)
    World::Get().OnActivated(*this);
  else
    World::Get().OnDeactivated(*this);
  // A hook may have changed the hierarchy: walk a copy.
  auto children = transform_.children();
  for (auto* c : children)
    if (c->parent() == &transform_) c->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::OnParentChanged(bool wasRoot) {
  Transform* p = transform_.parent();
  if (wasRoot != (p == nullptr)) World::Get().OnRootChanged(*this, p == nullptr);
  for (auto& c : components_) c->OnTransformParentChanged();
  if (!building_) RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

int GameObject::RootIndex() const { return World::Get().RootIndex(*this); }

void GameObject::MarkDestroyed() {
  if (!IsAlive()) return;
  // Ends lives and stops routines for the whole subtree, but frees nothing; the components stay in
  // the list.
  for (auto& c : components_) {
    World::Get().routines().StopAll(c.get());
    c->EndLife();
  }
  EndLife();
  for (auto* child : transform_.children()) child->gameObject().MarkDestroyed();
}

}  // namespace by
