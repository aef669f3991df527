/*
 * Passes byte arrays through Base64 on their way into and out of PlayerPrefs, which holds them as
 * strings.
 */
#include "core/player_prefs_extensions.h"

#include "platform/core/log.h"
#include "platform/storage/base64.h"
#include "platform/storage/player_prefs.h"

namespace by {

bool PlayerPrefsExtensions::SetBytesArray(const std::string& key, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) {
    Log::Error("The bytes array cannot have 0 entries when setting " + key);
    return false;
  }
  return SaveBytes(key, bytes);
}

// Has no check for an empty array, unlike SetBytesArray.
bool PlayerPrefsExtensions::SaveBytes(const std::string& key, const std::vector<uint8_t>& bytes) {
  return PlayerPrefs::SetString(key, Base64Encode(bytes));
}

std::vector<uint8_t> PlayerPrefsExtensions::GetBytesArray(const std::string& key) {
  // An absent key and undecodable text give the caller the same empty vector; only the second is
  // logged.
  if (!PlayerPrefs::HasKey(key)) return {};
  auto bytes = Base64Decode(PlayerPrefs::GetString(key));
  if (!bytes) {
    Log::Error("The stored text is not a Base64 bytes array: " + key);
    return {};
  }
  return *bytes;
}

}  // namespace by
