#pragma once
// One JSON object per line for scene loads, state changes, balance changes, saves and errors, so that tests
// and people can follow a run. Off unless a file is opened.
#include <string>

#include <nlohmann/json.hpp>

namespace by {

class Trace {
 public:
  static bool Open(const std::string& path);
  static void Close();
  static bool Enabled();
  // Writes {"t": real seconds, "frame": n, "event": name, ...fields}.
  static void Event(const std::string& name, nlohmann::json fields = nlohmann::json::object());
  // Also hands every line to a listener (the browser console, tests).
  static void SetListener(void (*listener)(const std::string& line));
};

}  // namespace by
