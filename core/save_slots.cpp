/*
 * Names, ranks, writes and reads the slot files of a biome. The last-write time alone decides
 * which save counts as newest, so MarkNewest has to follow a successful Write. Reading walks the
 * list from NewestFirst and stops at the first file that decodes.
 */
#include "core/save_slots.h"

#include <algorithm>
#include <cstdint>

#include "core/save_data_codec.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/nrbf/graph.h"

namespace by::SaveSlots {
namespace {

std::optional<GameSaveData> ReadFile(const std::string& name) {
  // The size is checked before the read, so an oversized file is never loaded into memory. An
  // unknown length falls through to the read, which reports the failure.
  auto length = DataFolder::Length(name);
  if (length && *length > MAX_FILE_BYTES) {
    Log::Error("The save file is too large to be read: " + name);
    return std::nullopt;
  }
  auto bytes = DataFolder::ReadAllBytes(name);
  if (!bytes) {
    Log::Error("File not found");
    return std::nullopt;
  }
  try {
    return DecodeSaveData(*bytes);
  } catch (const nrbf::FormatError& e) {
    Log::Error("The save file cannot be decoded: " + name + " (" + e.what() + ")");
    return std::nullopt;
  }
}

}  // namespace

std::string FileName(int biomIndex, int slot) { return Fmt(FILE_NAME_FORMAT, biomIndex, slot); }

// Wraps round: 0 gives 1, 1 gives 2, 2 gives 0.
int NextSlot(int lastSlot) { return (lastSlot + 1) % AUTO_SAVE_MAX_COUNT; }

std::vector<std::string> NewestFirst(int biomIndex) {
  struct Candidate {
    std::string name;
    std::int64_t ticks;
  };
  std::vector<Candidate> found;
  for (int slot = 0; slot < AUTO_SAVE_MAX_COUNT; ++slot) {
    std::string name = FileName(biomIndex, slot);
    auto length = DataFolder::Length(name);
    auto ticks = DataFolder::LastWriteTicks(name);
    if (length && *length > 0 && ticks) found.push_back({name, *ticks});
  }
  // Slots are collected in ascending order, and the stable sort keeps that order for ties: ticks
  // 50, 70, 50 give slots 1, 0, 2.
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.ticks > b.ticks; });
  std::vector<std::string> names;
  for (auto& c : found) names.push_back(std::move(c.name));
  return names;
}

// Judges by size and time without decoding, so ReadNewest may settle on an older file.
std::string BestName(int biomIndex) {
  auto names = NewestFirst(biomIndex);
  return names.empty() ? std::string() : names.front();
}

bool Write(const std::string& name, const GameSaveData& data) {
  if (name.empty()) return false;
  std::vector<std::uint8_t> bytes;
  // Encoding finishes before the disk is touched, so a record that cannot be encoded leaves the
  // slot's previous file as it was.
  try {
    bytes = EncodeSaveData(data);
  } catch (const nrbf::EncodeError& e) {
    Log::Error("The save record cannot be written: " + name + " (" + e.what() + ")");
    return false;
  }
  return DataFolder::WriteFileAtomic(name, bytes);
}

void MarkNewest(int biomIndex, int slot) {
  std::string name = FileName(biomIndex, slot);
  auto mine = DataFolder::LastWriteTicks(name);
  if (!mine) return;
  // Starting one below our own time means that with no other files nothing is changed. With our
  // file at 100 and the others at 100 and 90, the latest is 100, so ours moves to 101.
  std::int64_t latestOther = *mine - 1;
  for (int other = 0; other < AUTO_SAVE_MAX_COUNT; ++other)
    if (other != slot)
      if (auto ticks = DataFolder::LastWriteTicks(FileName(biomIndex, other))) latestOther = std::max(latestOther, *ticks);
  if (latestOther >= *mine) DataFolder::SetLastWriteTicks(name, latestOther + 1);
}

std::optional<GameSaveData> ReadNewest(int biomIndex, std::string* chosenName) {
  // Cleared first, so a caller's old name does not survive when no file decodes.
  if (chosenName) chosenName->clear();
  for (const std::string& name : NewestFirst(biomIndex)) {
    if (auto data = ReadFile(name)) {
      if (chosenName) *chosenName = name;
      return data;
    }
  }
  return std::nullopt;
}

}  // namespace by::SaveSlots
