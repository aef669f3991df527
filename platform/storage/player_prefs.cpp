#include "platform/storage/player_prefs.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/data_folder.h"

namespace by {
namespace {

using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr const char* kFormat = "blockyard-prefs";
constexpr int kVersion = 1;

struct State {
  bool loaded = false;
  bool dirty = false;
  Values values;
};
State& S() {
  static State s;
  return s;
}

// ---- the file's shape: {"format", "version", "values": {key: {"int"|"float"|"text": value}}} ----

// JSON has no NaN or infinities; they are kept as these texts.
json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const json& j) {
  if (j.is_number()) return static_cast<float>(j.get<double>());
  if (j == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (j == "Infinity") return std::numeric_limits<float>::infinity();
  if (j == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

json ValueToJson(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return {{"int", *i}};
  if (auto* f = std::get_if<float>(&v)) return {{"float", FloatToJson(*f)}};
  return {{"text", std::get<std::string>(v)}};
}

std::optional<Value> ValueFromJson(const json& j) {
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  const std::string& type = j.begin().key();
  const json& v = j.begin().value();
  if (type == "int" && v.is_number_integer()) {
    auto x = v.get<int64_t>();
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return std::nullopt;
    return Value(static_cast<int>(x));
  }
  if (type == "float")
    if (auto f = FloatFromJson(v)) return Value(*f);
  if (type == "text" && v.is_string()) return Value(v.get<std::string>());
  return std::nullopt;
}

std::string ToFileText(const Values& values) {
  json entries = json::object();
  for (const auto& [key, v] : values) entries[key] = ValueToJson(v);
  return json{{"format", kFormat}, {"version", kVersion}, {"values", entries}}.dump(1) + "\n";
}

// Throws std::runtime_error (or a JSON parse error) naming what is wrong.
Values FromFileText(const std::string& text) {
  json doc = json::parse(text);
  if (!doc.is_object() || doc.value("format", json()) != kFormat || doc.value("version", json()) != kVersion)
    throw std::runtime_error("not a preference store of this game");
  auto entries = doc.find("values");
  if (entries == doc.end() || !entries->is_object()) throw std::runtime_error("no values");
  Values values;
  for (const auto& [key, j] : entries->items()) {
    auto v = ValueFromJson(j);
    if (!v) throw std::runtime_error("the value of \"" + key + "\" is not an int, float or text");
    values.emplace(key, std::move(*v));
  }
  return values;
}

// ---- loading and setting aside ----

std::string BrokenName() {
  std::time_t t = static_cast<std::time_t>((UtcNowTicks() - 621355968000000000LL) / 10000000LL);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string base = std::string(PlayerPrefs::kFileName) + ".broken-" + stamp;
  std::string name = base;
  for (int n = 2; DataFolder::Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

void SetAside(const std::string& reason) {
  std::string name = BrokenName();
  if (DataFolder::Rename(PlayerPrefs::kFileName, name))
    Log::Error("The stored preferences could not be read and were set aside as " + name + ": " + reason);
  else
    Log::Error("The stored preferences could not be read, nor set aside: " + reason);
}

Values LoadValues() {
  if (!DataFolder::Exists(PlayerPrefs::kFileName)) return {};
  auto text = DataFolder::ReadAllText(PlayerPrefs::kFileName);
  try {
    if (!text) throw std::runtime_error("the file cannot be opened");
    return FromFileText(*text);
  } catch (const std::exception& e) {
    SetAside(e.what());
  }
  return {};
}

State& Loaded() {
  State& s = S();
  if (!s.loaded) {
    s.values = LoadValues();
    s.loaded = true;
    s.dirty = false;
  }
  return s;
}

template <class T>
T GetAs(const std::string& key, T defaultValue) {
  auto& values = Loaded().values;
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : defaultValue;
}

bool IsValidUtf8(const std::string& text) {
  try {
    (void)json(text).dump();  // the writer refuses invalid UTF-8
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

bool Put(const std::string& key, Value v) {
  const std::string* text = std::get_if<std::string>(&v);
  if (!IsValidUtf8(key) || (text && !IsValidUtf8(*text))) {
    Log::Error("A stored preference must be valid UTF-8; nothing stored under the key");
    return false;
  }
  State& s = Loaded();
  s.values[key] = std::move(v);
  s.dirty = true;
  return true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetAs<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}

bool PlayerPrefs::SetInt(const std::string& key, int value) { return Put(key, value); }
bool PlayerPrefs::SetFloat(const std::string& key, float value) { return Put(key, value); }
bool PlayerPrefs::SetString(const std::string& key, const std::string& value) { return Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Loaded().values.erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  State& s = Loaded();
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  State& s = S();
  if (!s.loaded || !s.dirty) return true;
  if (!DataFolder::WriteFileAtomic(kFileName, ToFileText(s.values))) return false;
  s.dirty = false;
  return true;
}

void PlayerPrefs::Reset() { S() = State{}; }

}  // namespace by
