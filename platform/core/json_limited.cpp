#include "platform/core/json_limited.h"

#include <string>

namespace by {

nlohmann::json ParseJsonLimited(std::string_view text, int maxDepth) {
  using json = nlohmann::json;
  // The parser keeps its own stack; the callback sees each container open at its depth (0 for the root).
  json::parser_callback_t limit = [maxDepth](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) && depth >= maxDepth)
      throw JsonTooDeep("nested deeper than " + std::to_string(maxDepth) + " levels");
    return true;
  };
  return json::parse(text, limit);
}

}  // namespace by
