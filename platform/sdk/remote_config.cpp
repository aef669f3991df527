/*
 * Turns received text into a JSON object, checking the size before any parsing; each refusal logs
 * one error naming the source and returns no value.
 */
#include "platform/sdk/remote_config.h"

#include "platform/core/json_limited.h"
#include "platform/core/log.h"

namespace by {

std::optional<nlohmann::json> ParseRemoteConfig(std::string_view text, const std::string& source) {
  if (text.size() > kMaxRemoteConfigBytes) {
    Log::Error("Remote config is larger than " + std::to_string(kMaxRemoteConfigBytes) + " bytes: " + source);
    return std::nullopt;
  }
  try {
    // A parse failure arrives as an exception and ends in the catch below, so callers only test
    // the optional.
    auto doc = ParseJsonLimited(text);
    if (doc.is_object()) return doc;
    Log::Error("Remote config is not a JSON object: " + source);
  } catch (const std::exception& e) {
    Log::Error("Remote config is not valid JSON: " + source + ": " + e.what());
  }
  return std::nullopt;
}

}  // namespace by
