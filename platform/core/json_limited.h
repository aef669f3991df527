#pragma once
// JSON parsing for text that comes from outside the program (stored files, downloads): input nested
// deeper than a limit is refused before it is built, so a hostile document cannot exhaust the stack
// in the code that walks or destroys the tree.
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace by {

// Far deeper than any document of ours; arrays and objects count one level each.
inline constexpr int kMaxJsonDepth = 64;

struct JsonTooDeep : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws JsonTooDeep for input nested deeper than maxDepth, nlohmann::json::parse_error for text that is
// not JSON.
nlohmann::json ParseJsonLimited(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace by
