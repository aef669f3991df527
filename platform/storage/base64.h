#pragma once
// Base64 with the standard alphabet and padding (RFC 4648, section 4). Hand-written: the Debian codecs
// in reach either decode leniently (skipping bad characters) or do not build for the browser.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace by {

std::string Base64Encode(std::span<const uint8_t> bytes);

// Strict: the length is a multiple of four, only alphabet characters, at most two '=' and only at the
// end, and the unused bits of the last group are zero. Anything else gives no value.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace by
