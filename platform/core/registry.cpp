/*
 * Keeps process-wide tables from type names to component and asset descriptions, filled by Add and
 * searched by name or, for a live component, by way of its runtime type.
 */
#include "platform/core/registry.h"

#include "platform/core/log.h"

namespace by {
namespace {
struct Tables {
  std::map<std::string, ComponentType> components;
  std::map<std::type_index, std::string> names;
  std::map<std::string, AssetType> assets;
};
// Built on first call, because registrations run from static initialisers in other source files,
// whose order is not fixed.
Tables& T() {
  static Tables t;
  return t;
}
}  // namespace

bool ComponentRegistry::Add(ComponentType t, std::type_index id) {
  // Has to come before the next line, which moves t away. A type registered twice keeps its first
  // name here.
  T().names.emplace(id, t.name);
  T().components[t.name] = std::move(t);
  return true;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
  auto it = T().components.find(name);
  return it == T().components.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const Component& c) {
  auto it = T().names.find(typeid(c));
  return it == T().names.end() ? std::string() : it->second;
}

const ComponentType* ComponentRegistry::Of(const Component& c) { return Find(NameOf(c)); }

bool ComponentRegistry::Invoke(GameObject& go, const std::string& method) {
  for (auto& c : go.components()) {
    if (!c->IsAlive()) continue;
    const ComponentType* t = Of(*c);
    if (!t) continue;
    auto it = t->methods.find(method);
    if (it != t->methods.end()) {
      // The walk ends right after this call, so a method that changes the component list does not
      // upset the loop.
      it->second(*c);
      return true;
    }
  }
  return false;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
  std::vector<const ComponentType*> out;
  for (auto& [name, t] : T().components) out.push_back(&t);
  return out;
}

bool AssetRegistry::Add(AssetType t) {
  T().assets[t.name] = std::move(t);
  return true;
}

const AssetType* AssetRegistry::Find(const std::string& name) {
  auto it = T().assets.find(name);
  return it == T().assets.end() ? nullptr : &it->second;
}

}  // namespace by
