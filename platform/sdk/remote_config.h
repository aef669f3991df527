#pragma once
// The text of the remote-configuration record as the SDK receives it: a JSON object of at most
// kMaxRemoteConfigBytes. The game's own documents are a few kilobytes, and parsing a 50 MB one takes
// gigabytes of memory.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace by {

inline constexpr std::size_t kMaxRemoteConfigBytes = 1 << 20;

// The record's document; none, logged with `source`, when the text is too large, not JSON (or nested too
// deep) or not an object.
std::optional<nlohmann::json> ParseRemoteConfig(std::string_view text, const std::string& source);

}  // namespace by
