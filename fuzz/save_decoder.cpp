// libFuzzer target: the level save decoder on arbitrary bytes. It must either fail with a format error
// or give a record that survives being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save_data_codec.h"
#include "platform/storage/nrbf/graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  by::GameSaveData record;
  try {
    record = by::DecodeSaveData(std::span<const std::uint8_t>(data, size));
  } catch (const by::nrbf::FormatError&) {
    return 0;
  }
  // Anything the game accepted from a file it must be able to save again, and read back as it was.
  if (by::DecodeSaveData(by::EncodeSaveData(record)) != record) std::abort();
  return 0;
}
