// libFuzzer target: the preference store's file parse on arbitrary text. It must either refuse the file
// as a whole or give entries that are written and read back unchanged, with none dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/prefs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  by::PrefsFile::Parsed parsed;
  try {
    parsed = by::PrefsFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const by::PrefsFile::Unreadable&) {
    return 0;
  }
  // Compared as text: a stored NaN is equal to itself only there.
  std::string text = by::PrefsFile::ToText(parsed.values);
  by::PrefsFile::Parsed again = by::PrefsFile::FromText(text);
  if (!again.dropped.empty() || by::PrefsFile::ToText(again.values) != text) std::abort();
  return 0;
}
