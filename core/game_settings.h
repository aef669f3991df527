#pragma once
// The player's audio switches. Each is on while its key is absent or holds 1; switching stores 1 or 0 and
// leaves saving the store to its next save (the app saves on quit).
#include <string>

#include "platform/core/event.h"

namespace by {

class GameSettings {
 public:
  static constexpr const char* musicEnabledPrefsValue = "MSCENBLDPRFSVL";
  static constexpr const char* sfxEnabledPrefsValue = "SFXENBLDPRFSVL";

  GameSettings() { LoadData(); }

  void LoadData();
  static bool IsAudioEnabled(const std::string& key);

  bool IsMusicEnabled() const { return isMusicEnabled_; }
  bool IsSFXEnabled() const { return isSFXEnabled_; }

  void SetMusicActiveState(bool value);
  void SetSFXActiveState(bool value);
  // Stores the switch under any key and announces the change.
  void CommonAudioEnabledValue(const std::string& key, bool value);

  // Raised after either switch changed; listeners read both.
  Event<> OnMusicSettingsChanged;

 private:
  bool isMusicEnabled_ = true;
  bool isSFXEnabled_ = true;
};

}  // namespace by
