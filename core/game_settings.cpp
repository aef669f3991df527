/*
 * Keeps both audio switches in memory, so the getters never read PlayerPrefs. Setters update the
 * member, then store the value and raise the event.
 */
#include "core/game_settings.h"

#include "platform/storage/player_prefs.h"

namespace by {

void GameSettings::LoadData() {
  isMusicEnabled_ = IsAudioEnabled(musicEnabledPrefsValue);
  isSFXEnabled_ = IsAudioEnabled(sfxEnabledPrefsValue);
}

bool GameSettings::IsAudioEnabled(const std::string& key) {
  // A stored 2 reads as off, just like 0.
  return !PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) == 1;
}

void GameSettings::SetMusicActiveState(bool value) {
  // Must come before the call below, whose listeners read this member.
  isMusicEnabled_ = value;
  CommonAudioEnabledValue(musicEnabledPrefsValue, value);
}

void GameSettings::SetSFXActiveState(bool value) {
  isSFXEnabled_ = value;
  CommonAudioEnabledValue(sfxEnabledPrefsValue, value);
}

void GameSettings::CommonAudioEnabledValue(const std::string& key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
  OnMusicSettingsChanged.SafeInvoke();
}

}  // namespace by
