#pragma once
// The preference store: typed values (int, float, text) under text keys, kept in memory and written to
// "prefs.json" in the data folder only by Save (the app also saves on quit). Loaded on first use. A
// stored file that cannot be read is logged once, renamed aside as "prefs.json.broken-<time>" and the
// store starts empty.
#include <string>

namespace by {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.json";

  // A key that is absent, or holds a value of another type, gives the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  // Replaces the key's value whatever its type was. False (logged, nothing stored) when the key or the
  // text is not valid UTF-8, which the file could not hold.
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);  // whatever the value's type
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the store atomically when it changed since it was loaded or last saved; false when the
  // write failed (logged; the values stay in memory and the next Save tries again).
  static bool Save();

  // Forgets the in-memory store without saving; the next use loads the file again (tests: a new run).
  static void Reset();
};

}  // namespace by
