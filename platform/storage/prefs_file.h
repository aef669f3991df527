#pragma once
// The text of the preference store's file: {"format", "version", "values": {key: {"int"|"float"|"text":
// value}}}. Reading keeps every entry it can: one bad entry costs that entry, not the store.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace by::PrefsFile {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

// A store is a few hundred short entries; a bigger file is not one of ours and is not read.
inline constexpr long long kMaxBytes = 1ll << 20;

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Parsed {
  Values values;
  // Keys whose entry was dropped, each with why.
  std::vector<std::pair<std::string, std::string>> dropped;
};

std::string ToText(const Values& values);
// Throws Unreadable, naming what is wrong, when the text is not a store of this game as a whole (not
// JSON, too large, too deeply nested, another format or version).
Parsed FromText(std::string_view text);

}  // namespace by::PrefsFile
