#include "platform/sdk/analytics_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"

namespace by {

void AnalyticsLog::SetPath(std::string path, int64_t limit) {
  path_ = std::move(path);
  limit_ = limit;
  failing_ = false;
}

void AnalyticsLog::Append(const std::string& line) {
  if (path_.empty()) return;
  RotateIfFull(line.size() + 1);
  std::string error;
  if (Write(line + '\n', error)) {
    failing_ = false;
    return;
  }
  if (!failing_) Log::Error("Analytics could not be written to " + path_ + ": " + error);
  failing_ = true;
}

void AnalyticsLog::RotateIfFull(size_t adding) {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
  if (st.st_size + static_cast<int64_t>(adding) <= limit_) return;
  // A failed rename leaves the file growing; the write after it still goes through.
  std::rename(path_.c_str(), (path_ + ".1").c_str());
}

// One write call per line; a short write (a full disk) is cut back off, so no torn line stays behind.
bool AnalyticsLog::Write(const std::string& text, std::string& error) {
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool known = ::fstat(fd, &st) == 0;
  ssize_t written;
  do written = ::write(fd, text.data(), text.size());
  while (written < 0 && errno == EINTR);
  bool whole = written == static_cast<ssize_t>(text.size());
  if (!whole) {
    error = written < 0 ? std::strerror(errno)
                        : "only " + std::to_string(written) + " of " + std::to_string(text.size()) + " bytes";
    if (written > 0 && known && S_ISREG(st.st_mode)) (void)!::ftruncate(fd, st.st_size);
  }
  ::close(fd);
  return whole;
}

}  // namespace by
