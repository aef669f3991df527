#pragma once
// The level save file: a GameSaveData as an MS-NRBF object graph rooted at "MainGame.GameSaveData", with
// the class and member names the game's records have always had, as the .NET BinaryFormatter writes it.
// Equal texts are written once and referenced after; lists and dictionaries are written as they stand
// after adding their items one by one.
#include <cstdint>
#include <span>
#include <vector>

#include "core/save_records.h"

namespace by {

// The game's code library, named in the file's library record.
inline constexpr const char* kSaveLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> EncodeSaveData(const GameSaveData& data);
// Throws nrbf::FormatError saying what is wrong: a stream we cannot read, a class or member that is not
// the records', a null where the records have none (a record, a thing's name), a key given twice.
GameSaveData DecodeSaveData(std::span<const std::uint8_t> bytes);

}  // namespace by
