#pragma once
// A save record as JSON, for people and tools: dictionaries as objects in entry order, null collections
// as null, every record with its members by name.
#include <nlohmann/json.hpp>

#include "core/save_records.h"

namespace by {

nlohmann::ordered_json SaveDataToJson(const GameSaveData& data);

}  // namespace by
