#pragma once
// Byte arrays in the preference store, kept as Base64 texts.
#include <cstdint>
#include <string>
#include <vector>

namespace by {

class PlayerPrefsExtensions {
 public:
  // Refuses an empty array (logged): false and nothing stored. Otherwise SaveBytes.
  static bool SetBytesArray(const std::string& key, const std::vector<uint8_t>& bytes);
  // Stores the Base64 text of the bytes under the key (the store is not saved); false when storing fails.
  static bool SaveBytes(const std::string& key, const std::vector<uint8_t>& bytes);
  // The decoded bytes; empty when the key is absent, or (logged) when its text is not Base64.
  static std::vector<uint8_t> GetBytesArray(const std::string& key);
};

}  // namespace by
