#pragma once
// The application's persistent data folder: level saves, the preference store, analytics. File names are
// taken relative to the folder; absolute paths are used as they stand. Nothing here throws.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace by {

class DataFolder {
 public:
  // From --data-dir; an empty text goes back to $XDG_DATA_HOME/blockyard, else ~/.local/share/blockyard.
  static void SetPath(const std::string& dir);
  // The folder as an absolute path, created when missing (a failure is logged once per folder).
  static std::string Path();
  static std::string Resolve(const std::string& path);

  static bool Exists(const std::string& path);  // a regular file
  static bool Occupied(const std::string& path);  // anything: a file, a folder, a link
  static std::optional<int64_t> Length(const std::string& path);
  // Last write time in 100-ns ticks since 0001-01-01 UTC, as the file system keeps it (sub-second).
  static std::optional<int64_t> LastWriteTicks(const std::string& path);
  static bool SetLastWriteTicks(const std::string& path, int64_t utcTicks);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static std::optional<std::string> ReadAllText(const std::string& path);
  // False when there was no such file or it could not be removed.
  static bool Delete(const std::string& path);
  // Never replaces an existing file: false when `to` exists or the rename fails.
  static bool Rename(const std::string& from, const std::string& to);
  // Names of the regular files in the folder, sorted.
  static std::vector<std::string> List();

  // Writes a hidden temporary file beside the target, flushes it to disk and renames it over the target,
  // so a crash leaves either the old file or the new one. A failure leaves the target untouched and is
  // logged with its reason once: the same reason again is not logged until a write has succeeded.
  static bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
  static bool WriteFileAtomic(const std::string& path, std::string_view bytes);
  // Keeps the file `from` as it stands under the name `to` too: a second link to the same bytes, renamed
  // into place, so nothing is written or flushed again (they are on disk already). The rename is made
  // durable by the folder's next sync. False, with nothing changed, when the folder cannot link (the
  // caller then writes a copy); a failed rename is a failed write.
  enum class Kept { Linked, CannotLink, Failed };
  static Kept KeepAs(const std::string& from, const std::string& to);
  // True from a failed write until the next write that succeeds: progress is not being saved.
  static bool WritesFailing();

  // Removes the temporary files that writes of processes no longer running (killed mid-write) left in
  // the folder; called at start, before anything is written. Returns how many were removed.
  static int RemoveStaleTemporaries();

  // Fault injection for tests, off unless asked for: the Nth rename (1-based, counted over writes and
  // renames) kills the process, or fails as a full disk would. The environment variable
  // BLOCKYARD_FAULT_AT_RENAME="kill:N" or "fail:N" sets it for a whole run.
  enum class Fault { None, Kill, Fail };
  static void SetRenameFault(Fault fault, long long atRename);
  static long long RenameCount();  // renames so far (tests, and to size a fault sweep)

  // Called with the resolved path after every change made here (write, rename, delete); the browser
  // build persists its in-memory folder from it.
  using SyncHook = std::function<void(const std::string& path)>;
  static void SetSyncHook(SyncHook hook);

  static void Reset();  // tests: no set path, no hook
};

}  // namespace by
