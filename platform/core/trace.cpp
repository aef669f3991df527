/*
 * Writes each event as one JSON line, stamped from the frame clock, to the open file, the listener
 * or both.
 */
#include "platform/core/trace.h"

#include <fstream>

#include "platform/core/time.h"

namespace by {
namespace {
std::ofstream& File() {
  static std::ofstream f;
  return f;
}
void (*g_listener)(const std::string&) = nullptr;
}  // namespace

bool Trace::Open(const std::string& path) {
  // An open stream refuses a second open, so the old file is closed first.
  File().close();
  File().open(path, std::ios::out | std::ios::trunc);
  return File().is_open();
}

void Trace::Close() { File().close(); }
bool Trace::Enabled() { return File().is_open() || g_listener; }
void Trace::SetListener(void (*listener)(const std::string&)) { g_listener = listener; }

void Trace::Event(const std::string& name, nlohmann::json fields) {
  if (!Enabled()) return;
  nlohmann::json line = nlohmann::json::object();
  line["t"] = Time::realtimeSinceStartup();
  line["frame"] = Time::frameCount();
  line["event"] = name;
  // Copied after the stamps, so a field named "t", "frame" or "event" replaces the stamp.
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  // Invalid UTF-8 is replaced here; the default handler would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (File().is_open()) {
    File() << text << '\n';
    File().flush();
  }
  if (g_listener) g_listener(text);
}

}  // namespace by
