#pragma once
// Maps type names in scene, template and asset files to factories and their serialised fields.
//   BY_COMPONENT(PlayerMovement);   in the .cpp of a component with a Describe list
//   BY_ASSET(ThingConfig);          in the .cpp of a configuration asset type
//   BY_COMPONENT_ADDED_BY_CODE(ObjectsPool);  a component the game adds itself (files may name it too)
// Components may also name methods that animation events and buttons call:
//   template <class M> static void Methods(M& m) { m("FinishShow", &LoadingController::FinishShow); }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/serialize.h"

namespace by {

struct Asset {
  std::string name;  // the asset's stable name: its file name without folders and extension
  virtual ~Asset() = default;
};

// Loads (once) the asset at a path below assets/; defined with the resources.
std::shared_ptr<Asset> LoadAssetByPath(const std::string& path);

// Asset references in files: a path, or an object written in place.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
    v = nullptr;
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
    if (j.is_string()) {
      auto a = LoadAssetByPath(j.get<std::string>());
      v = std::dynamic_pointer_cast<T>(a);
      if (!v) ctx.Error("asset \"" + j.get<std::string>() + "\" " + (a ? "is of another type" : "was not found"));
      return;
    }
    if (!j.is_object()) throw FieldError("expected an asset path");
    if constexpr (requires(FieldNames<T>& d) { T::Describe(d); }) {
      auto made = std::make_shared<T>();
      made->name = j.value("name", std::string());
      ReadFields(j, *made, ctx, {"type", "name"});
      v = made;
    } else {
      throw FieldError("expected an asset path");
    }
  }
  static json Write(const std::shared_ptr<T>& v) { return v ? json(v->name) : json(); }
};

// A reference that does not keep its asset alive (an asset may name itself, as a sound's lock rule does);
// the resources' cache holds assets loaded by path.
template <class T>
struct Codec<std::weak_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const json& j, std::weak_ptr<T>& v, ReadContext& ctx) {
    std::shared_ptr<T> strong;
    Codec<std::shared_ptr<T>>::Read(j, strong, ctx);
    v = strong;
  }
  static json Write(const std::weak_ptr<T>& v) { return Codec<std::shared_ptr<T>>::Write(v.lock()); }
};

struct ComponentType {
  std::string name;
  std::string file;  // the source file that registered it, as the compiler named it
  bool addedByCode = false;  // the game adds it itself, so content need not name it
  std::function<std::unique_ptr<Component>()> create;
  std::function<void(Component&, const json&, ReadContext&)> read;
  std::function<json(const Component&)> write;
  std::map<std::string, std::function<void(Component&)>> methods;
};

struct AssetType {
  std::string name;
  std::function<std::shared_ptr<Asset>()> create;
  std::function<void(Asset&, const json&, ReadContext&)> read;
};

class ComponentRegistry {
 public:
  static bool Add(ComponentType t, std::type_index id);
  static const ComponentType* Find(const std::string& name);
  static const ComponentType* Of(const Component& c);
  static std::string NameOf(const Component& c);
  // Calls a named method on the first component of the object that has it; false when none has.
  static bool Invoke(GameObject& go, const std::string& method);
  // Every registered type, by name.
  static std::vector<const ComponentType*> All();
};

class AssetRegistry {
 public:
  static bool Add(AssetType t);
  static const AssetType* Find(const std::string& name);
};

template <class T>
struct MethodList {
  std::map<std::string, std::function<void(Component&)>>& out;
  template <class C>
  MethodList& operator()(const char* name, void (C::*m)()) {
    out[name] = [m](Component& c) { (static_cast<T&>(c).*m)(); };
    return *this;
  }
};

template <class T>
bool RegisterComponent(const char* name, const char* file, bool addedByCode = false) {
  ComponentType t;
  t.name = name;
  t.file = file;
  t.addedByCode = addedByCode;
  t.create = [] { return std::make_unique<T>(); };
  if constexpr (requires(FieldNames<T>& d) { T::Describe(d); }) {
    t.read = [](Component& c, const json& j, ReadContext& ctx) { ReadFields(j, static_cast<T&>(c), ctx, {"type"}); };
    t.write = [](const Component& c) { return WriteFields(static_cast<const T&>(c)); };
  } else {
    t.read = [](Component&, const json& j, ReadContext& ctx) {
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type") ctx.Error("unknown field \"" + it.key() + "\"");
    };
    t.write = [](const Component&) { return json::object(); };
  }
  if constexpr (requires(MethodList<T>& m) { T::Methods(m); }) {
    MethodList<T> m{t.methods};
    T::Methods(m);
  }
  return ComponentRegistry::Add(std::move(t), typeid(T));
}

template <class T>
bool RegisterAsset(const char* name) {
  AssetType t;
  t.name = name;
  t.create = [] { return std::make_shared<T>(); };
  t.read = [](Asset& a, const json& j, ReadContext& ctx) { ReadFields(j, static_cast<T&>(a), ctx, {"type", "name"}); };
  return AssetRegistry::Add(std::move(t));
}

#define BY_CONCAT2(a, b) a##b
#define BY_CONCAT(a, b) BY_CONCAT2(a, b)
#define BY_COMPONENT(T) \
  [[maybe_unused]] static const bool BY_CONCAT(by_component_registered_, __COUNTER__) = \
      ::by::RegisterComponent<T>(#T, __FILE__)
#define BY_COMPONENT_NAMED(T, NAME) \
  [[maybe_unused]] static const bool BY_CONCAT(by_component_registered_, __COUNTER__) = \
      ::by::RegisterComponent<T>(NAME, __FILE__)
#define BY_COMPONENT_ADDED_BY_CODE(T) \
  [[maybe_unused]] static const bool BY_CONCAT(by_component_registered_, __COUNTER__) = \
      ::by::RegisterComponent<T>(#T, __FILE__, true)
#define BY_ASSET(T) \
  [[maybe_unused]] static const bool BY_CONCAT(by_asset_registered_, __COUNTER__) = ::by::RegisterAsset<T>(#T)

}  // namespace by
