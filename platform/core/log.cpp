/*
 * Sends each message through Write to three places: a capped in-memory capture, stderr for
 * warnings and errors, and an optional sink. The query functions read the capture alone.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace by {
namespace {
// A function-local static is built on first use, so logging also works during the start-up of
// other globals.
std::vector<LogEntry>& Captured() {
  static std::vector<LogEntry> entries;
  return entries;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
// Bounded so that a run that logs every frame does not grow without end.
constexpr size_t kMaxCaptured = 100000;
}  // namespace

void Log::Info(const std::string& m) { Write(LogLevel::Info, m); }
void Log::Warning(const std::string& m) { Write(LogLevel::Warning, m); }
void Log::Error(const std::string& m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, const std::string& message) {
  LogEntry e{level, message};
  auto& c = Captured();
  // Once full, the capture drops new entries, not old ones, so Errors and CountErrors miss them
  // until Clear; stderr and the sink still receive them.
  if (c.size() < kMaxCaptured) c.push_back(e);
  if (Echo() && level != LogLevel::Info) {
    std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "warning", message.c_str());
  }
  if (CurrentSink()) CurrentSink()(e);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

void Log::SetEcho(bool echo) { Echo() = echo; }

// This is the live list, not a snapshot: later writes extend it and Clear empties it.
const std::vector<LogEntry>& Log::Entries() { return Captured(); }

std::vector<std::string> Log::Errors() {
  std::vector<std::string> out;
  for (auto& e : Captured())
    if (e.level == LogLevel::Error) out.push_back(e.message);
  return out;
}

int Log::CountErrors(const std::string& message) {
  int n = 0;
  for (auto& e : Captured())
    if (e.level == LogLevel::Error && e.message == message) ++n;
  return n;
}

void Log::Clear() { Captured().clear(); }

}  // namespace by
