#pragma once
// Save records shared by the save tests; the same cases are built by fixtures/save_interop.cs.
#include <cstdint>
#include <string>

#include "core/save_records.h"

namespace by::test {

constexpr std::int64_t kSecond = 10000000;  // file-time ticks
constexpr std::int64_t kSomeTime = 638000000000000000;

// "mixed": a bit of every record, shared and non-ASCII texts; "nulls": null and empty collections;
// "large": hundreds of entries, a 70000-item list, 4096-column zones.
GameSaveData SaveCase(const std::string& name);

}  // namespace by::test
