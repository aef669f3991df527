#pragma once
// The trace lines written while it lives.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace by::test {

class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  // The fields of every line of that event, in order.
  std::vector<nlohmann::json> Events(const std::string& name) const;
};

}  // namespace by::test
