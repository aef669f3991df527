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
  // so a crash leaves either the old file or the new one. A failure is logged with its reason and leaves
  // the target untouched.
  static bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);
  static bool WriteFileAtomic(const std::string& path, std::string_view bytes);

  // Called with the resolved path after every change made here (write, rename, delete); the browser
  // build persists its in-memory folder from it.
  using SyncHook = std::function<void(const std::string& path)>;
  static void SetSyncHook(SyncHook hook);

  static void Reset();  // tests: no set path, no hook
};

}  // namespace by
