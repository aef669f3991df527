#include "platform/storage/player_prefs.h"

#include <cstring>
#include <ctime>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/prefs_file.h"

namespace by {
namespace {

using Value = PrefsFile::Value;
using Values = PrefsFile::Values;

struct State {
  bool loaded = false;
  bool dirty = false;
  Values values;
  // The text of the file as it stands when it was read whole or written by us: what the last-good copy
  // receives before the file is replaced.
  std::optional<std::string> fileText;
  int batchDepth = 0;
  bool saveDue = false;
};
State& S() {
  static State s;
  return s;
}

// ---- loading and setting aside ----

std::string BrokenName() {
  std::time_t t = static_cast<std::time_t>((UtcNowTicks() - 621355968000000000LL) / 10000000LL);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::string base = std::string(PlayerPrefs::kFileName) + ".broken-" + stamp;
  std::string name = base;
  for (int n = 2; DataFolder::Occupied(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// The whole text of a store file, or the reason there is none that can be read. nullopt: no file.
struct FileRead {
  std::optional<std::string> text;
  std::string problem;  // set when something is there that cannot be read
};

FileRead ReadStoreFile(const std::string& name) {
  if (!DataFolder::Occupied(name)) return {};
  if (!DataFolder::Exists(name)) return {std::nullopt, "not a file"};
  if (DataFolder::Length(name).value_or(0) > PrefsFile::kMaxBytes)
    return {std::nullopt, "larger than " + std::to_string(PrefsFile::kMaxBytes) + " bytes"};
  auto text = DataFolder::ReadAllText(name);
  if (!text) return {std::nullopt, "the file cannot be opened"};
  return {std::move(text), ""};
}

// The entries of a store file, with the dropped ones logged; nullopt when it cannot be read whole.
std::optional<Values> ParseStore(const std::string& name, const std::string& text, std::string& problem) {
  try {
    PrefsFile::Parsed parsed = PrefsFile::FromText(text);
    for (const auto& [key, why] : parsed.dropped)
      Log::Error("A stored preference was dropped from " + name + ": \"" + key + "\" (" + why + ")");
    return std::move(parsed.values);
  } catch (const PrefsFile::Unreadable& e) {
    problem = e.what();
    return std::nullopt;
  }
}

// The last-good copy, when there is one that reads; its own problems are told in `note`.
std::optional<Values> LastGood(std::string& note) {
  FileRead read = ReadStoreFile(PlayerPrefs::kLastGoodFileName);
  std::string problem = read.problem;
  std::optional<Values> values;
  if (read.text) values = ParseStore(PlayerPrefs::kLastGoodFileName, *read.text, problem);
  if (values) {
    note = "; the last good copy " + std::string(PlayerPrefs::kLastGoodFileName) + " is used";
    S().fileText = *read.text;
  } else if (!problem.empty()) {
    note = "; the last good copy cannot be read either (" + problem + "): the store starts empty";
  } else {
    note = "; there is no last good copy: the store starts empty";
  }
  return values;
}

// The stored file could not be read: it is kept aside, never deleted, and the last-good copy stands in.
Values Recover(const std::string& problem) {
  std::string note;
  std::optional<Values> values = LastGood(note);
  std::string name = BrokenName();
  if (DataFolder::Rename(PlayerPrefs::kFileName, name))
    Log::Error("The stored preferences could not be read and were set aside as " + name + ": " + problem + note);
  else
    Log::Error("The stored preferences could not be read, nor set aside: " + problem + note);
  S().dirty = values.has_value();  // the file is written again from the copy at the next save
  return values ? std::move(*values) : Values{};
}

Values LoadValues() {
  FileRead read = ReadStoreFile(PlayerPrefs::kFileName);
  if (!read.text && read.problem.empty()) {
    // No store yet; one that went missing while its copy stayed comes back from the copy.
    std::string note;
    if (DataFolder::Exists(PlayerPrefs::kLastGoodFileName))
      if (auto values = LastGood(note)) {
        Log::Error(std::string("The stored preferences are missing") + note);
        S().dirty = true;
        return std::move(*values);
      }
    return {};
  }
  std::string problem = read.problem;
  if (read.text)
    if (auto values = ParseStore(PlayerPrefs::kFileName, *read.text, problem)) {
      S().fileText = std::move(read.text);
      return std::move(*values);
    }
  return Recover(problem);
}

State& Loaded() {
  State& s = S();
  if (!s.loaded) {
    s.dirty = false;
    s.values = LoadValues();
    s.loaded = true;
  }
  return s;
}

template <class T>
T GetAs(const std::string& key, T defaultValue) {
  auto& values = Loaded().values;
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : defaultValue;
}

bool IsValidUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();  // the writer refuses invalid UTF-8
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// Same type and the same value; floats bit for bit, so a stored NaN is not rewritten each time.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

bool Put(const std::string& key, Value v) {
  const std::string* text = std::get_if<std::string>(&v);
  if (!IsValidUtf8(key) || (text && !IsValidUtf8(*text))) {
    Log::Error("A stored preference must be valid UTF-8; nothing stored under the key");
    return false;
  }
  State& s = Loaded();
  auto it = s.values.find(key);
  if (it != s.values.end() && SameValue(it->second, v)) return true;
  s.values[key] = std::move(v);
  s.dirty = true;
  return true;
}

bool WriteStore(State& s) {
  std::string text = PrefsFile::ToText(s.values);
  // A failed copy leaves the previous one; the replace below is atomic either way. The file on disk is
  // what this store last wrote or read, so a link to it is the copy, with no second write and flush.
  if (s.fileText && DataFolder::KeepAs(PlayerPrefs::kFileName, PlayerPrefs::kLastGoodFileName) ==
                        DataFolder::Kept::CannotLink)
    DataFolder::WriteFileAtomic(PlayerPrefs::kLastGoodFileName, *s.fileText);
  if (!DataFolder::WriteFileAtomic(PlayerPrefs::kFileName, text)) return false;
  s.fileText = std::move(text);
  s.dirty = false;
  return true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetAs<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}

bool PlayerPrefs::SetInt(const std::string& key, int value) { return Put(key, value); }
bool PlayerPrefs::SetFloat(const std::string& key, float value) { return Put(key, value); }
bool PlayerPrefs::SetString(const std::string& key, const std::string& value) { return Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Loaded().values.erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  State& s = Loaded();
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  State& s = S();
  if (!s.loaded || !s.dirty) return true;
  if (s.batchDepth > 0) {
    s.saveDue = true;
    return true;
  }
  return WriteStore(s);
}

PlayerPrefs::Batch::Batch() { ++S().batchDepth; }

PlayerPrefs::Batch::~Batch() {
  State& s = S();
  if (--s.batchDepth > 0 || !s.saveDue) return;
  s.saveDue = false;
  Save();
}

void PlayerPrefs::Reset() { S() = State{}; }

}  // namespace by
