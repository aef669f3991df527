#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/core/log.h"

namespace by {
namespace fs = std::filesystem;
namespace {

constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;

struct FolderState {
  std::string setPath;
  DataFolder::SyncHook hook;
  std::set<std::string> reportedFolders;  // folders whose creation failure was logged
  unsigned tempCounter = 0;
};
FolderState& FolderShared() {
  static FolderState s;
  return s;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string DefaultFolder() {
  // Relative values of XDG_DATA_HOME are to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return (fs::path(xdg) / "blockyard").string();
  return (fs::path(HomeFolder()) / ".local" / "share" / "blockyard").string();
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w == 0) errno = EIO;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Creates the file, writes it whole and flushes it to the disk; 0 or the errno of the failing step.
int WriteDurably(const fs::path& file, std::span<const uint8_t> bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int err = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

// Makes the rename itself durable; file systems that cannot sync a folder are fine without it.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void Notify(const std::string& path) {
  if (FolderShared().hook) FolderShared().hook(path);
}

std::optional<struct stat> StatFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st;
}

}  // namespace

void DataFolder::SetPath(const std::string& dir) {
  std::error_code ec;
  FolderShared().setPath = dir.empty() ? std::string() : fs::absolute(dir, ec).lexically_normal().string();
  if (ec) FolderShared().setPath = dir;
}

std::string DataFolder::Path() {
  std::string folder = FolderShared().setPath.empty() ? DefaultFolder() : FolderShared().setPath;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec && FolderShared().reportedFolders.insert(folder).second)
    Log::Error("The data folder cannot be created: " + folder + " (" + ec.message() + ")");
  return folder;
}

std::string DataFolder::Resolve(const std::string& path) {
  fs::path p(path);
  return p.is_absolute() ? p.string() : (fs::path(Path()) / p).string();
}

bool DataFolder::Exists(const std::string& path) { return StatFile(Resolve(path)).has_value(); }

std::optional<int64_t> DataFolder::Length(const std::string& path) {
  auto st = StatFile(Resolve(path));
  if (!st) return std::nullopt;
  return static_cast<int64_t>(st->st_size);
}

std::optional<int64_t> DataFolder::LastWriteTicks(const std::string& path) {
  auto st = StatFile(Resolve(path));
  if (!st) return std::nullopt;
  return kUnixEpochTicks + static_cast<int64_t>(st->st_mtim.tv_sec) * kTicksPerSecond + st->st_mtim.tv_nsec / 100;
}

bool DataFolder::SetLastWriteTicks(const std::string& path, int64_t utcTicks) {
  int64_t sinceEpoch = utcTicks - kUnixEpochTicks;
  int64_t seconds = sinceEpoch / kTicksPerSecond;
  int64_t rest = sinceEpoch % kTicksPerSecond;
  if (rest < 0) {
    rest += kTicksPerSecond;
    --seconds;
  }
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // access time stays
  times[1].tv_sec = static_cast<time_t>(seconds);
  times[1].tv_nsec = static_cast<long>(rest * 100);
  return ::utimensat(AT_FDCWD, Resolve(path).c_str(), times, 0) == 0;
}

std::optional<std::vector<uint8_t>> DataFolder::ReadAllBytes(const std::string& path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> DataFolder::ReadAllText(const std::string& path) {
  std::string full = Resolve(path);
  if (!StatFile(full)) return std::nullopt;
  std::ifstream f(full, std::ios::binary);
  if (!f) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::nullopt;
  return text;
}

bool DataFolder::Delete(const std::string& path) {
  std::string full = Resolve(path);
  if (!StatFile(full) || ::unlink(full.c_str()) != 0) return false;
  Notify(full);
  return true;
}

bool DataFolder::Rename(const std::string& from, const std::string& to) {
  std::string src = Resolve(from), dst = Resolve(to);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dst, ec)) || ::rename(src.c_str(), dst.c_str()) != 0) return false;
  SyncFolder(fs::path(dst).parent_path());
  Notify(dst);
  return true;
}

std::vector<std::string> DataFolder::List() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Path(), ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFolder::WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  fs::path target = Resolve(path);
  fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                          "-" + std::to_string(FolderShared().tempCounter++));
  int err = WriteDurably(temp, bytes);
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    Log::Error("The file could not be written: " + target.string() + " (" + std::strerror(err) + ")");
    return false;
  }
  SyncFolder(target.parent_path());
  Notify(target.string());
  return true;
}

bool DataFolder::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  return WriteFileAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void DataFolder::SetSyncHook(SyncHook hook) { FolderShared().hook = std::move(hook); }

void DataFolder::Reset() {
  FolderShared().setPath.clear();
  FolderShared().hook = nullptr;
  FolderShared().reportedFolders.clear();
}

}  // namespace by
