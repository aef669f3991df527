/*
 * Collects trace lines in one static list that the listener fills and Events parses on demand.
 * Constructing a capture empties that shared list and destroying it removes the listener, so keep
 * one alive at a time.
 */
#include "harness/trace_capture.h"

#include "platform/core/trace.h"

namespace by::test {

namespace {
std::vector<std::string>& TraceLines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

TraceCapture::TraceCapture() {
  TraceLines().clear();
  Trace::SetListener([](const std::string& line) { TraceLines().push_back(line); });
}

TraceCapture::~TraceCapture() { Trace::SetListener(nullptr); }

std::vector<nlohmann::json> TraceCapture::Events(const std::string& name) const {
  std::vector<nlohmann::json> found;
  for (auto& line : TraceLines()) {
    auto parsed = nlohmann::json::parse(line);
    if (parsed["event"] == name) found.push_back(parsed);
  }
  return found;
}

}  // namespace by::test
