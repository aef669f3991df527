// blockyard-save: prints a level save file as JSON (dump) or tells whether it decodes (check).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/save_data_codec.h"
#include "core/save_data_json.h"
#include "core/save_slots.h"
#include "platform/storage/nrbf/graph.h"

namespace {

constexpr const char* kUsage =
    "usage: blockyard-save dump FILE    print the save file as JSON\n"
    "       blockyard-save check FILE   exit status 0 when it decodes, 1 with the reason when not\n";

// Returns the file's bytes, or nullopt with the reason in error, worded to follow "path: ".
std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path, std::string& error) {
  std::error_code ec;
  // With an error code, file_size reports a missing path or a folder without throwing.
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  // Checked before reading, so an oversized file is never loaded into memory.
  if (size > static_cast<std::uintmax_t>(by::SaveSlots::MAX_FILE_BYTES)) {
    error = "is too large to be a save file";
    return std::nullopt;
  }
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

// Exit status: 0 on success, 1 when the file cannot be read or decoded, 2 for wrong arguments.
// Those errors go to stderr, which keeps the JSON of dump alone on stdout.
int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "dump" && std::string(argv[1]) != "check")) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::string command = argv[1], path = argv[2];
  std::string error;
  auto bytes = ReadAll(path, error);
  if (!bytes) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  by::GameSaveData data;
  // Both commands decode the whole file before printing, so a format error leaves stdout empty.
  try {
    data = by::DecodeSaveData(*bytes);
  } catch (const by::nrbf::FormatError& e) {
    std::fprintf(stderr, "%s: does not decode: %s\n", path.c_str(), e.what());
    return 1;
  }
  if (command == "dump")
    std::printf("%s\n", by::SaveDataToJson(data).dump(2).c_str());
  else
    std::printf("%s: ok\n", path.c_str());
  return 0;
}
