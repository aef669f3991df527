#pragma once
// The analytics file: one JSON line per event, appended whole or not at all, nothing kept in memory. When
// a line would take the file past its limit, the file becomes "<name>.1" (replacing the one before) and a
// new one starts, so the two together stay under twice the limit. A failed write is logged once, and again
// only after a write has succeeded.
#include <cstdint>
#include <string>

namespace by {

inline constexpr int64_t kAnalyticsFileLimit = 1 << 20;

class AnalyticsLog {
 public:
  // An empty path writes nothing.
  void SetPath(std::string path, int64_t limit = kAnalyticsFileLimit);
  const std::string& path() const { return path_; }
  // Appends the line and a line break.
  void Append(const std::string& line);

 private:
  bool Write(const std::string& text, std::string& error);
  void RotateIfFull(size_t adding);

  std::string path_;
  int64_t limit_ = kAnalyticsFileLimit;
  bool failing_ = false;
};

}  // namespace by
