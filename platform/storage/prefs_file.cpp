/*
 * Turns the store's values into JSON text and back. Each value is wrapped in an object whose
 * single key names its type, so that an int 1 and a float 1 stay distinct when read. FromText
 * throws Unreadable when the text, its format or version, or the values object is wrong, whereas
 * an entry that ValueFromJson refuses goes to the dropped list and the rest is kept.
 */
#include "platform/storage/prefs_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/json_limited.h"

namespace by::PrefsFile {
namespace {

using json = nlohmann::json;

constexpr const char* kFormat = "blockyard-prefs";
constexpr int kVersion = 1;

// JSON has no NaN or infinities; they are kept as these texts.
json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // Every float is exact as a double, so the cast back in FloatFromJson restores the same value.
  return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const json& j) {
  // Whole numbers pass as well, so {"float": 1} reads as 1.0.
  if (j.is_number()) {
    double d = j.get<double>();
    // A finite number beyond float's range is not a float that was stored.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
  }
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
  // Exactly one key is required, which makes begin() valid below and leaves no doubt about the
  // type.
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  const std::string& type = j.begin().key();
  const json& v = j.begin().value();
  if (type == "int" && v.is_number_integer()) {
    // Unsigned values above int64's range are kept unsigned by the parser.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
      return std::nullopt;
    // The parser keeps non-negative integers unsigned, and those were checked above, so this range
    // test catches the low end: -2147483649 is refused instead of wrapping.
    auto x = v.get<int64_t>();
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return std::nullopt;
    return Value(static_cast<int>(x));
  }
  if (type == "float")
    if (auto f = FloatFromJson(v)) return Value(*f);
  if (type == "text" && v.is_string()) return Value(v.get<std::string>());
  return std::nullopt;
}

json ParseWhole(std::string_view text) {
  if (static_cast<long long>(text.size()) > kMaxBytes)
    throw Unreadable("larger than " + std::to_string(kMaxBytes) + " bytes");
  try {
    return ParseJsonLimited(text);
  } catch (const JsonTooDeep& e) {
    throw Unreadable(e.what());
  } catch (const json::exception& e) {
    throw Unreadable(e.what());
  }
}

}  // namespace

std::string ToText(const Values& values) {
  json entries = json::object();
  for (const auto& [key, v] : values) entries[key] = ValueToJson(v);
  // dump throws on text that is not valid UTF-8, so keys and strings must be checked before they
  // get here.
  return json{{"format", kFormat}, {"version", kVersion}, {"values", entries}}.dump(1) + "\n";
}

Parsed FromText(std::string_view text) {
  json doc = ParseWhole(text);
  // value() throws on anything but an object, so is_object comes first. A missing field yields a
  // null, which equals neither constant and is refused like a wrong one.
  if (!doc.is_object() || doc.value("format", json()) != kFormat || doc.value("version", json()) != kVersion)
    throw Unreadable("not a preference store of this game");
  auto entries = doc.find("values");
  if (entries == doc.end() || !entries->is_object()) throw Unreadable("no values");
  Parsed parsed;
  for (const auto& [key, j] : entries->items()) {
    if (auto v = ValueFromJson(j)) parsed.values.emplace(key, std::move(*v));
    else parsed.dropped.emplace_back(key, "not an int, float or text");
  }
  return parsed;
}

}  // namespace by::PrefsFile
