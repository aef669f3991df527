#pragma once
// Filling records, components and assets from JSON by field name, and writing them back.
// A type lists its fields once:
//   template <class D> static void Describe(D& d) { d("speed", &PlayerMovement::speed); }
// A numeric field may name the values it accepts:
//   d("completionReward", &LevelMathRemoteData::completionReward, Range{0, kMaxMoney});
// Missing fields keep their defaults. A value of the wrong kind, out of its range or not finite throws
// FieldError; scene loading turns that into an error naming the file, object and field, remote parsing
// lets the caller catch it.
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/json_limited.h"
#include "platform/core/math.h"

namespace by {

using json = nlohmann::json;

struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where references are looked up once a file has been built.
struct ReadContext {
  std::string file;
  std::string object;
  bool strict = false;  // unknown fields are errors (scenes, templates, assets)
  std::vector<std::string>* errors = nullptr;
  // References to other objects are resolved after the whole file is built.
  std::vector<std::function<void()>>* deferred = nullptr;
  std::function<GameObject*(const std::string&)> findObject;

  ReadContext() = default;
  ReadContext(std::string f, std::string o, bool s, std::vector<std::string>* e,
              std::vector<std::function<void()>>* d = nullptr)
      : file(std::move(f)), object(std::move(o)), strict(s), errors(e), deferred(d) {}

  void Error(const std::string& what) const;
};

template <class T, class Enable = void>
struct Codec;

// The values a numeric field accepts, both ends included; any finite number when not given.
struct Range {
  double min = std::numeric_limits<double>::lowest();
  double max = std::numeric_limits<double>::max();

  template <class T>
  void Check(const T& value) const {
    if constexpr (std::is_arithmetic_v<T>) {
      if (!(static_cast<double>(value) >= min && static_cast<double>(value) <= max))
        throw FieldError("expected a number from " + Text(min) + " to " + Text(max));
    }
  }

 private:
  static std::string Text(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return buffer;
  }
};

// Enum names: specialise EnumNames<E>::Get() returning {value, "Name"} pairs; ints are accepted too.
template <class E>
struct EnumNames {
  static const std::vector<std::pair<E, const char*>>* Get() { return nullptr; }
};

template <class T>
struct FieldReader {
  T& obj;
  const json& j;
  ReadContext& ctx;
  std::set<std::string> seen;
  template <class C, class M>
  FieldReader& operator()(const char* name, M C::*member, Range range = {}) {
    auto it = j.find(name);
    if (it == j.end()) return *this;
    seen.insert(name);
    try {
      if constexpr (std::is_arithmetic_v<M>) {
        M value = obj.*member;
        Codec<M>::Read(*it, value, ctx);
        range.Check(value);
        obj.*member = value;
      } else {
        Codec<M>::Read(*it, obj.*member, ctx);
      }
    } catch (const FieldError& e) {
      if (!ctx.strict) throw FieldError(std::string(name) + ": " + e.what());
      ctx.Error("field \"" + std::string(name) + "\": " + e.what());
    }
    return *this;
  }
};

template <class T>
struct FieldWriter {
  const T& obj;
  json& j;
  template <class C, class M>
  FieldWriter& operator()(const char* name, M C::*member, Range = {}) {
    j[name] = Codec<M>::Write(obj.*member);
    return *this;
  }
};

template <class T>
struct FieldNames {
  std::vector<std::string> names;
  template <class C, class M>
  FieldNames& operator()(const char* name, M C::*, Range = {}) {
    names.push_back(name);
    return *this;
  }
};

// Fills obj's described fields from j; with ctx.strict, keys that are no field (but those in `reserved`)
// are reported.
template <class T>
void ReadFields(const json& j, T& obj, ReadContext& ctx, const std::set<std::string>& reserved = {}) {
  if (!j.is_object()) throw FieldError("expected an object");
  FieldReader<T> r{obj, j, ctx, {}};
  T::Describe(r);
  if (!ctx.strict) return;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!r.seen.count(it.key()) && !reserved.count(it.key())) ctx.Error("unknown field \"" + it.key() + "\"");
}

template <class T>
json WriteFields(const T& obj) {
  json j = json::object();
  FieldWriter<T> w{obj, j};
  T::Describe(w);
  return j;
}

// The lenient JSON mapper for remote documents and stored records: missing fields keep their defaults,
// unknown ones are ignored, a wrong kind of value throws (a std::exception).
template <class T>
void FromJson(const json& j, T& obj) {
  ReadContext ctx;
  Codec<T>::Read(j, obj, ctx);
}
template <class T>
T ParseJson(const std::string& text) {
  T obj{};
  FromJson(ParseJsonLimited(text), obj);
  return obj;
}
template <class T>
json ToJson(const T& obj) { return Codec<T>::Write(obj); }

// ---- codecs ----

template <>
struct Codec<bool> {
  static void Read(const json& j, bool& v, ReadContext&) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<long long>() != 0;
    else throw FieldError("expected a bool");
  }
  static json Write(bool v) { return v; }
};

// Integers outside the field's range are refused rather than wrapped (they come from remote documents).
template <class T>
T CheckedInteger(long double x) {
  if (!(x >= static_cast<long double>(std::numeric_limits<T>::min()) &&
        x <= static_cast<long double>(std::numeric_limits<T>::max())) || x != static_cast<long double>(static_cast<long long>(x)))
    throw FieldError("expected an integer in range");
  return static_cast<T>(static_cast<long long>(x));
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const json& j, T& v, ReadContext&) {
    if (j.is_number_unsigned()) {
      auto x = j.get<unsigned long long>();
      if (x > static_cast<unsigned long long>(std::numeric_limits<T>::max())) throw FieldError("expected an integer in range");
      v = static_cast<T>(x);
    } else if (j.is_number_integer()) {
      v = CheckedInteger<T>(static_cast<long double>(j.get<long long>()));
    } else if (j.is_number_float()) {
      long double x = j.get<double>();
      if (!(x >= -9.2e18L && x <= 9.2e18L)) throw FieldError("expected an integer");
      v = CheckedInteger<T>(x);
    } else if (j.is_string()) {
      try {
        size_t used = 0;
        long long x = std::stoll(j.get<std::string>(), &used);
        if (used != j.get<std::string>().size()) throw FieldError("expected an integer");
        v = CheckedInteger<T>(static_cast<long double>(x));
      } catch (const std::logic_error&) {
        throw FieldError("expected an integer");
      }
    } else {
      throw FieldError("expected an integer");
    }
  }
  static json Write(T v) { return v; }
};

// "NaN", "inf" and numbers beyond the type's range (1e308 for a float) are refused, not taken.
template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const json& j, T& v, ReadContext&) {
    double x = 0;
    if (j.is_number()) x = j.get<double>();
    else if (j.is_string()) {
      try {
        size_t used = 0;
        x = std::stod(j.get<std::string>(), &used);
        if (used != j.get<std::string>().size()) throw FieldError("expected a number");
      } catch (const std::logic_error&) {
        throw FieldError("expected a number");
      }
    } else throw FieldError("expected a number");
    if (!std::isfinite(x) || std::abs(x) > static_cast<double>(std::numeric_limits<T>::max()))
      throw FieldError("expected a finite number");
    v = static_cast<T>(x);
  }
  static json Write(T v) { return v; }
};

template <>
struct Codec<std::string> {
  static void Read(const json& j, std::string& v, ReadContext&) {
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_null()) v.clear();
    else if (j.is_number() || j.is_boolean()) v = j.dump();
    else throw FieldError("expected a text");
  }
  static json Write(const std::string& v) { return v; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const json& j, E& v, ReadContext&) {
    if (j.is_number_integer()) { v = static_cast<E>(j.get<long long>()); return; }
    auto* names = EnumNames<E>::Get();
    if (j.is_string() && names)
      for (auto& [val, n] : *names)
        if (j.get<std::string>() == n) { v = val; return; }
    throw FieldError("unknown value " + j.dump());
  }
  static json Write(E v) {
    if (auto* names = EnumNames<E>::Get())
      for (auto& [val, n] : *names)
        if (val == v) return n;
    return static_cast<long long>(v);
  }
};

template <int N>
struct VecCodec {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const json& j, V& v, ReadContext& ctx) {
    static const char* keys[] = {"x", "y", "z", "w"};
    if (j.is_array() && j.size() == N) {
      for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) throw FieldError("expected numbers");
        Codec<float>::Read(j[i], v[i], ctx);
      }
    } else if (j.is_object()) {
      for (int i = 0; i < N; ++i)
        if (j.contains(keys[i])) Codec<float>::Read(j[keys[i]], v[i], ctx);
    } else {
      throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    }
  }
  static json Write(const V& v) {
    json a = json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
};
template <> struct Codec<Vec2> : VecCodec<2> {};
template <> struct Codec<Vec3> : VecCodec<3> {};
template <> struct Codec<Vec4> : VecCodec<4> {};

// Rotations are written as Euler angles in degrees.
template <>
struct Codec<Quat> {
  static void Read(const json& j, Quat& q, ReadContext& ctx) {
    Vec3 e{0};
    Codec<Vec3>::Read(j, e, ctx);
    q = Euler(e);
  }
  static json Write(const Quat& q) { return Codec<Vec3>::Write(EulerAngles(q)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const json& j, std::vector<T>& v, ReadContext& ctx) {
    if (j.is_null()) { v.clear(); return; }
    if (!j.is_array()) throw FieldError("expected an array");
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) Codec<T>::Read(j[i], v[i], ctx);
  }
  static json Write(const std::vector<T>& v) {
    json a = json::array();
    for (auto& x : v) a.push_back(Codec<T>::Write(x));
    return a;
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  static void Read(const json& j, std::map<std::string, T>& m, ReadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected an object");
    m.clear();
    for (auto it = j.begin(); it != j.end(); ++it) Codec<T>::Read(it.value(), m[it.key()], ctx);
  }
  static json Write(const std::map<std::string, T>& m) {
    json o = json::object();
    for (auto& [k, x] : m) o[k] = Codec<T>::Write(x);
    return o;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const json& j, std::optional<T>& v, ReadContext& ctx) {
    if (j.is_null()) { v.reset(); return; }
    T x{};
    Codec<T>::Read(j, x, ctx);
    v = std::move(x);
  }
  static json Write(const std::optional<T>& v) { return v ? Codec<T>::Write(*v) : json(); }
};

template <>
struct Codec<json> {
  static void Read(const json& j, json& v, ReadContext&) { v = j; }
  static json Write(const json& v) { return v; }
};

// Plain records with a Describe list.
template <class T>
struct Codec<T, std::enable_if_t<std::is_class_v<T> && requires(FieldNames<T>& d) { T::Describe(d); }>> {
  static void Read(const json& j, T& v, ReadContext& ctx) { ReadFields(j, v, ctx); }
  static json Write(const T& v) { return WriteFields(v); }
};

// References to scene objects and components, by name or path "Parent/Child"; resolved after the build.
GameObject* ResolveObjectPath(const ReadContext& ctx, const std::string& path);
std::string ObjectPathOf(const GameObject* go);

template <class T>
struct Codec<Ref<T>> {
  static void Read(const json& j, Ref<T>& v, ReadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected an object name");
    std::string path = j.get<std::string>();
    if (path.empty()) return;
    Ref<T>* slot = &v;
    ReadContext copy = ctx;
    auto resolve = [slot, path, copy]() {
      GameObject* go = ResolveObjectPath(copy, path);
      T* target = nullptr;
      if (go) {
        if constexpr (std::is_same_v<T, GameObject>) target = go;
        else target = go->template GetComponent<T>();
      }
      if (!target) copy.Error("reference \"" + path + "\" names no " +
                              (std::is_same_v<T, GameObject> ? std::string("object") : std::string("such component")));
      *slot = target;
    };
    if (ctx.deferred) ctx.deferred->push_back(resolve);
    else resolve();
  }
  static json Write(const Ref<T>& v) {
    if (!v) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return ObjectPathOf(v.get());
    else return ObjectPathOf(&v->gameObject());
  }
};

}  // namespace by
