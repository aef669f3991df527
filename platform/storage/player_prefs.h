#pragma once
// The preference store: typed values (int, float, text) under text keys, kept in memory and written to
// "prefs.json" in the data folder only by Save (the app also saves on quit). Loaded on first use.
//
// Nothing stored is lost to one bad byte: an entry that is not a value of ours is dropped alone (logged
// once, naming its key). Before each replace of the file the version being replaced is kept as
// "prefs.json.last-good"; a file that cannot be read as a whole (not JSON, torn, too large, too deeply
// nested, a folder in its place) is logged once, set aside as "prefs.json.broken-<time>", and the store
// starts from the last-good copy, or empty when there is none.
#include <string>

namespace by {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr const char* kLastGoodFileName = "prefs.json.last-good";

  // A key that is absent, or holds a value of another type, gives the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  // Replaces the key's value whatever its type was; setting the value it holds changes nothing. False
  // (logged, nothing stored) when the key or the text is not valid UTF-8, which the file could not hold.
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);  // whatever the value's type
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the store atomically when it changed since it was loaded or last saved; false when the
  // write failed (logged; the values stay in memory and the next Save tries again). While a Batch is
  // open it only notes that a save is due and returns true: the batch makes it.
  static bool Save();

  // Changes that belong together (a reward and the level it finishes) reach the file in one write, or
  // not at all: the saves asked for while the outermost batch lives are made once when it ends.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Forgets the in-memory store without saving; the next use loads the file again (tests: a new run).
  static void Reset();
};

}  // namespace by
