/*
 * Stores files under one data folder so that a reader finds either the old content or the new,
 * never half of it. A write goes to a temporary file beside the target, is flushed, and is then
 * renamed over it. Replacing renames pass through one counter, where tests can inject a failure or
 * a kill. Temporary names carry the process id, which lets a later start remove what an
 * interrupted run left behind. Path, sync hook, failure state and counters sit in one shared state
 * that Reset rebuilds.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

#include "platform/core/log.h"

namespace by {
namespace fs = std::filesystem;
namespace {

// Ticks are 100 ns long; this is their count at 1970-01-01, added to or taken from file times
// below.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;

// TemporaryFor writes this marker and TemporaryOwner searches for it; if the two disagreed,
// leftovers would never be recognised.
constexpr const char* kTempMarker = ".tmp-";
constexpr const char* kFaultVariable = "BLOCKYARD_FAULT_AT_RENAME";

struct FolderState {
  std::string setPath;
  DataFolder::SyncHook hook;
  std::set<std::string> reportedFolders;  // folders whose creation failure was logged
  std::set<int> reportedWriteErrors;      // reasons of failed writes logged since the last success
  bool writesFailing = false;
  unsigned tempCounter = 0;
  long long renames = 0;
  DataFolder::Fault fault = DataFolder::Fault::None;
  long long faultAt = 0;
};

// "kill:N" or "fail:N"; anything else leaves the folder as it is.
void FaultFromEnvironment(FolderState& s) {
  const char* value = std::getenv(kFaultVariable);
  if (!value) return;
  std::string text = value;
  auto colon = text.find(':');
  if (colon == std::string::npos) return;
  std::string kind = text.substr(0, colon);
  char* end = nullptr;
  long long n = std::strtoll(text.c_str() + colon + 1, &end, 10);
  // "kill:3" kills the process at the third rename. "kill:" parses as 0 and "fail:2x" stops before
  // its end, so both are ignored.
  if (*end != '\0' || n < 1 || (kind != "kill" && kind != "fail")) return;
  s.fault = kind == "kill" ? DataFolder::Fault::Kill : DataFolder::Fault::Fail;
  s.faultAt = n;
}

FolderState NewState() {
  FolderState s;
  FaultFromEnvironment(s);
  return s;
}

FolderState& FolderShared() {
  static FolderState s = NewState();
  return s;
}

std::string HomeFolder() {
  // An empty HOME counts as unset; the user database is asked next, and the current folder is the
  // last resort.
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
    // A write of zero bytes sets no errno, and the caller reports errno, so one is supplied here.
    if (w == 0) errno = EIO;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Creates the file, writes it whole and flushes it to the disk; 0 or the errno of the failing step.
int WriteDurably(const fs::path& file, std::span<const uint8_t> bytes) {
  // O_EXCL makes an existing file of that name an error instead of writing into it.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  // The flush must come before the caller's rename; otherwise a power cut could leave the new name
  // pointing at missing data. errno is taken here, before close can change it.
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

// Counts the rename about to be made; 0, or the errno of the fault injected into it.
int BeforeRename() {
  FolderState& s = FolderShared();
  // Counting starts at 1, so a faultAt of 0 matches no rename. An injected failure looks like a
  // full disk to the caller.
  if (++s.renames != s.faultAt || s.fault == DataFolder::Fault::None) return 0;
  // Dies with the temporary file written but not renamed, the state RemoveStaleTemporaries has to
  // clean up.
  if (s.fault == DataFolder::Fault::Kill) ::kill(::getpid(), SIGKILL);
  return ENOSPC;
}

int RenameCounted(const fs::path& from, const fs::path& to) {
  if (int err = BeforeRename()) return err;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// For "/d/save.json" in process 42 the first name is "/d/.save.json.tmp-42-0". It stays in the
// target's folder because a rename cannot cross file systems.
fs::path TemporaryFor(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + kTempMarker + std::to_string(::getpid()) + "-" +
                                 std::to_string(FolderShared().tempCounter++));
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The process that made a temporary file of TemporaryFor's shape, or 0 for any other name.
pid_t TemporaryOwner(const std::string& name) {
  // Searches from the end, since the target's own name may contain the marker.
  // ".save.json.tmp-42-0" has it at 10, leaving "42-0" and owner 42. A position below 2 would mean
  // no target name between the dot and the marker.
  auto marker = name.rfind(kTempMarker);
  if (name.empty() || name[0] != '.' || marker == std::string::npos || marker < 2) return 0;
  std::string rest = name.substr(marker + std::strlen(kTempMarker));
  auto dash = rest.find('-');
  if (dash == std::string::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1))) return 0;
  long pid = std::strtol(rest.c_str(), nullptr, 10);  // saturates on absurd lengths
  // Zero is refused as an id as well: kill with pid 0 addresses the whole process group, not one
  // process.
  return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 only tests for existence; EPERM means the process exists but belongs to another user.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

void WriteFailed(const fs::path& target, int err) {
  FolderState& s = FolderShared();
  s.writesFailing = true;
  // Each errno is logged once until a write succeeds, so a full disk does not fill the log, while
  // a new reason still shows.
  if (s.reportedWriteErrors.insert(err).second)
    Log::Error("The file could not be written: " + target.string() + " (" + std::strerror(err) + ")");
}

void WriteSucceeded() {
  FolderState& s = FolderShared();
  s.writesFailing = false;
  s.reportedWriteErrors.clear();
}

// Runs once the change is in place, with the resolved path of the file that was written, renamed
// or deleted.
void Notify(const std::string& path) {
  if (FolderShared().hook) FolderShared().hook(path);
}

std::optional<struct stat> StatFile(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file counts as a file; folders, pipes and
  // dangling links do not.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st;
}

}  // namespace

void DataFolder::SetPath(const std::string& dir) {
  std::error_code ec;
  // Made absolute now, so a later change of working directory does not move the folder. An empty
  // string returns to the default one.
  FolderShared().setPath = dir.empty() ? std::string() : fs::absolute(dir, ec).lexically_normal().string();
  if (ec) FolderShared().setPath = dir;
}

std::string DataFolder::Path() {
  std::string folder = FolderShared().setPath.empty() ? DefaultFolder() : FolderShared().setPath;
  std::error_code ec;
  // Tried on each call, so a folder removed while running comes back. On failure the path is still
  // returned and the file operation itself then fails.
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

bool DataFolder::Occupied(const std::string& path) {
  std::error_code ec;
  // Looks at the name itself without following links, so folders and dangling links count here
  // although Exists says no to them.
  return fs::exists(fs::symlink_status(Resolve(path), ec));
}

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
  // Division rounds towards zero, but the nanosecond field may not be negative. One tick before
  // 1970 gives seconds 0 and rest -1, which becomes seconds -1 and rest 9999999.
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
  // Keeps folders out, and pipes, whose opening could block.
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
  // A plain rename would silently replace the target, so an occupied name is refused first.
  // Failure here only returns false: it is neither logged nor counted in WritesFailing.
  if (fs::exists(fs::symlink_status(dst, ec)) || RenameCounted(src, dst) != 0) return false;
  SyncFolder(fs::path(dst).parent_path());
  Notify(dst);
  return true;
}

// Names only, in byte order, with temporary files included; RemoveStaleTemporaries depends on
// that. An unreadable folder gives an empty list.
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
  fs::path temp = TemporaryFor(target);
  int err = WriteDurably(temp, bytes);
  // Until this step succeeds the target is untouched, so every failure up to here leaves the old
  // content readable.
  if (err == 0) err = RenameCounted(temp, target);
  if (err != 0) {
    ::unlink(temp.c_str());
    WriteFailed(target, err);
    return false;
  }
  SyncFolder(target.parent_path());
  WriteSucceeded();
  Notify(target.string());
  return true;
}

bool DataFolder::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  return WriteFileAtomic(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Gives the file a second name through a hard link, without copying. A later WriteFileAtomic to
// `from` puts a new file under that name, so `to` keeps the old bytes. Writing into either file in
// place would change both.
DataFolder::Kept DataFolder::KeepAs(const std::string& from, const std::string& to) {
  fs::path source = Resolve(from), target = Resolve(to);
  auto a = StatFile(source), b = StatFile(target);
  // Already the same file (a replace after it failed or was cut short): kept as it is. A rename between
  // two links of one file would do nothing and leave the temporary link behind.
  if (a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino) return Kept::Linked;
  fs::path temp = TemporaryFor(target);
  // link refuses an existing name, so the link is made under a temporary one and renamed over the
  // target. A refusal, also for a missing source, is not logged; the caller learns of it from the
  // result.
  if (::link(source.c_str(), temp.c_str()) != 0) return Kept::CannotLink;
  if (int err = RenameCounted(temp, target)) {
    ::unlink(temp.c_str());
    WriteFailed(target, err);
    return Kept::Failed;
  }
  Notify(target.string());
  return Kept::Linked;
}

// Stays true from a failed write or KeepAs until a WriteFileAtomic succeeds; a successful KeepAs
// does not clear it.
bool DataFolder::WritesFailing() { return FolderShared().writesFailing; }

// Call it before the first write: files with this process's own id are removed too, including one
// still being written.
int DataFolder::RemoveStaleTemporaries() {
  int removed = 0;
  for (const std::string& name : List()) {
    pid_t owner = TemporaryOwner(name);
    // At start nothing of this process is being written, whatever its id (the browser's is always the same).
    if (owner == 0 || (owner != ::getpid() && ProcessRuns(owner))) continue;
    if (Delete(name)) ++removed;
  }
  if (removed > 0)
    Log::Info("Removed " + std::to_string(removed) + " temporary file(s) left by interrupted writes");
  return removed;
}

void DataFolder::SetRenameFault(Fault fault, long long atRename) {
  FolderShared().fault = fault;
  FolderShared().faultAt = atRename;
  // Counting restarts, so an atRename of 1 hits the very next rename.
  FolderShared().renames = 0;
}

long long DataFolder::RenameCount() { return FolderShared().renames; }

void DataFolder::SetSyncHook(SyncHook hook) { FolderShared().hook = std::move(hook); }

void DataFolder::Reset() {
  unsigned tempCounter = FolderShared().tempCounter;  // names stay unique within the process
  // Drops path and hook, and reads the fault variable from the environment again.
  FolderShared() = NewState();
  FolderShared().tempCounter = tempCounter;
}

}  // namespace by
