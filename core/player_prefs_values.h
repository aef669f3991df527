#pragma once
// Stored values that keep a cached copy: reading is free, and setting writes and saves the store only
// when the value changes.
#include <string>
#include <utility>

#include "platform/storage/player_prefs.h"

namespace by {

namespace detail {

template <class Codec>
class PlayerPrefsValue {
 public:
  using T = typename Codec::T;

  PlayerPrefsValue(std::string key, T defaultValue) : _key(std::move(key)), _value(Codec::Read(_key, defaultValue)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (value == _value) return;
    _value = std::move(value);
    Codec::Write(_key, _value);
    PlayerPrefs::Save();
  }
  const std::string& key() const { return _key; }

 private:
  std::string _key;
  T _value;
};

struct IntPrefsCodec {
  using T = int;
  static int Read(const std::string& key, int d) { return PlayerPrefs::GetInt(key, d); }
  static void Write(const std::string& key, int v) { PlayerPrefs::SetInt(key, v); }
};

// Kept as an int: 0 or 1; any non-zero int reads as true.
struct BoolPrefsCodec {
  using T = bool;
  static bool Read(const std::string& key, bool d) { return PlayerPrefs::GetInt(key, d ? 1 : 0) != 0; }
  static void Write(const std::string& key, bool v) { PlayerPrefs::SetInt(key, v ? 1 : 0); }
};

struct StringPrefsCodec {
  using T = std::string;
  static std::string Read(const std::string& key, const std::string& d) { return PlayerPrefs::GetString(key, d); }
  static void Write(const std::string& key, const std::string& v) { PlayerPrefs::SetString(key, v); }
};

}  // namespace detail

using PlayerPrefsIntValue = detail::PlayerPrefsValue<detail::IntPrefsCodec>;
using PlayerPrefsBoolValue = detail::PlayerPrefsValue<detail::BoolPrefsCodec>;
using PlayerPrefsStringValue = detail::PlayerPrefsValue<detail::StringPrefsCodec>;

}  // namespace by
