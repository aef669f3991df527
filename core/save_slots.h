#pragma once
// The level save files of a biome in the data folder: "Save_sc_{0}_{1}.dat" with the biome index and a
// slot 0..2, written in turn so that a torn or broken file never costs more than one save, and read
// back newest first.
#include <optional>
#include <string>
#include <vector>

#include "core/save_records.h"

namespace by::SaveSlots {

inline constexpr int AUTO_SAVE_MAX_COUNT = 3;
inline constexpr const char* FILE_NAME_FORMAT = "Save_sc_{0}_{1}.dat";
// Far above any real save; a bigger file is not read.
inline constexpr long long MAX_FILE_BYTES = 64ll << 20;

std::string FileName(int biomIndex, int slot);
// The slot written after `lastSlot`.
int NextSlot(int lastSlot);

// The biome's slot files that exist and are not empty, newest last-write time first; equal times keep
// the lower slot first.
std::vector<std::string> NewestFirst(int biomIndex);
// The first of those, or "" when there is none.
std::string BestName(int biomIndex);

// Writes the record under `name` in the data folder atomically. An empty name writes nothing. False when
// it was not written (logged).
bool Write(const std::string& name, const GameSaveData& data);

// Moves the slot file's last-write time past every other slot of the biome, so the save just written is
// the one read back: file times are coarse (saves in one clock tick get equal times, and the lower slot
// would win) and the clock can be set back.
void MarkNewest(int biomIndex, int slot);

// The newest slot file that decodes, as it was read (missing dictionaries stay missing). A file that has
// gone is logged as "File not found", one that does not decode with its reason, and the next newest is
// tried; nullopt when none is left. `chosenName`, when given, receives the name of the file read ("" for
// none).
std::optional<GameSaveData> ReadNewest(int biomIndex, std::string* chosenName = nullptr);

}  // namespace by::SaveSlots
