#pragma once
// The engine's log. Failures are written here with their fixed English message and the game carries on.
#include <functional>
#include <string>
#include <vector>

namespace by {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  // Where entries go besides the capture: stderr by default. Returns the previous sink.
  using Sink = std::function<void(const LogEntry&)>;
  static Sink SetSink(Sink sink);
  static void SetEcho(bool echoToStderr);  // headless runs and tests echo errors only

  // Captured entries since the last Clear, for tests and the trace.
  static const std::vector<LogEntry>& Entries();
  static std::vector<std::string> Errors();
  static int CountErrors(const std::string& message);  // exact matches
  static void Clear();
};

}  // namespace by
