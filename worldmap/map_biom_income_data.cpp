/*
 * Keeps a list of per-area records in memory, mirrored as JSON in the player preferences. The
 * constructor fills the list from the store, and each Set writes the whole list back. Claim times
 * are plain UTC ticks in memory and take the tagged 64-bit form only when loaded or saved. The
 * next alert is worked out from the area with buildings that has waited longest.
 */
#include "worldmap/map_biom_income_data.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/nuvoro_game_config.h"
#include "platform/core/json_limited.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"

namespace by {
namespace {

constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr uint64_t kUtcKind = uint64_t{1} << 62;
// The 62 bits below the two kind flags.
constexpr uint64_t kTicksMask = kUtcKind - 1;
// 9999-12-31 23:59:59.9999999: above it, a local time's ticks had wrapped from a negative count.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

int64_t LocalOffsetTicks() { return LocalNowTicks() - UtcNowTicks(); }

}  // namespace

MapBiomIncomeData::MapBiomIncomeData() { Load(); }

int64_t MapBiomIncomeData::PackLocal(int64_t utcTicks) {
  // A negative instant is raised by 2^62 to fit the tick bits: -5 is stored as 2^62 - 5.
  uint64_t ticks = static_cast<uint64_t>(utcTicks < 0 ? utcTicks + static_cast<int64_t>(kUtcKind) : utcTicks);
  return static_cast<int64_t>((ticks & kTicksMask) | kLocalKind);
}

int64_t MapBiomIncomeData::UnpackToUtc(int64_t packed, int64_t localOffsetTicks) {
  uint64_t bits = static_cast<uint64_t>(packed);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  // No date lies above kMaxTicks, so such a value was a raised negative: 2^62 - 5 comes back as
  // -5.
  if (bits & kLocalKind) return ticks > kMaxTicks ? ticks - static_cast<int64_t>(kUtcKind) : ticks;
  if (bits & kUtcKind) return ticks;
  // At an offset of +2 hours, a stored 12:00 becomes 10:00 UTC.
  return ticks - localOffsetTicks;
}

MapBiomIncomeData::BiomInfo MapBiomIncomeData::Get(const std::string& name) const {
  for (auto& info : infos_)
    if (info.Name == name) return info;
  return BiomInfo{name, 0, 0};
}

void MapBiomIncomeData::Set(const BiomInfo& info) {
  auto it = std::find_if(infos_.begin(), infos_.end(), [&](const BiomInfo& i) { return i.Name == info.Name; });
  if (it != infos_.end()) *it = info;
  else infos_.push_back(info);
  Save();
}

int64_t MapBiomIncomeData::GetTimeOfNextAlert() const {
  if (infos_.empty()) return std::numeric_limits<int64_t>::max();
  const NuvoroGameConfig& remote = NuvoroGameConfig::Remote();
  int64_t now = UtcNowTicks();
  double longest = 0;
  // Areas without buildings earn nothing and are passed over; if no area has any, the alert lies a
  // full wait ahead.
  for (auto& info : infos_)
    if (info.ActiveBuildings >= 1)
      longest = std::max(longest, static_cast<double>(now - info.LastGetTime) / kTicksPerSecond);
  // With a cap of 7200 s and an edge of 0.5, an area unclaimed for 3000 s leaves 600 s. Past the
  // edge the wait is negative and the returned time already gone.
  double wait = static_cast<double>(remote.map_money_max_time) * remote.map_show_popup_edge - longest;
  // An area unclaimed for ages gives a wait far below any date: the alert is simply due.
  wait = std::clamp(wait, -1e9, 1e9);
  // The clamp also keeps this product at 1e16 ticks or less, well within int64_t.
  return now + static_cast<int64_t>(wait * kTicksPerSecond);
}

void MapBiomIncomeData::Load() {
  infos_.clear();
  if (!PlayerPrefs::HasKey(kPrefsKey)) return;
  try {
    nlohmann::json record = ParseJsonLimited(PlayerPrefs::GetString(kPrefsKey));
    if (!record.is_object() || !record.contains("BiomDatas") || !record["BiomDatas"].is_array()) return;
    int64_t offset = LocalOffsetTicks();
    for (auto& entry : record["BiomDatas"]) {
      BiomInfo info;
      info.Name = entry.value("Name", std::string());
      info.ActiveBuildings = entry.value("ActiveBuildings", 0);
      info.LastGetTime = UnpackToUtc(entry.value("LastGetTime", int64_t{0}), offset);
      infos_.push_back(info);
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("MapBiomIncomeData: the stored record does not read: ") + e.what());
    // Entries read before the failure go too, so a damaged record leaves an empty list rather than
    // half of one.
    infos_.clear();
  }
}

void MapBiomIncomeData::Save() const {
  // The ordered type writes keys in the order they are added; plain json would sort them.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (auto& info : infos_) {
    nlohmann::ordered_json entry;
    entry["Name"] = info.Name;
    entry["ActiveBuildings"] = info.ActiveBuildings;
    entry["LastGetTime"] = PackLocal(info.LastGetTime);
    list.push_back(entry);
  }
  nlohmann::ordered_json record;
  record["BiomDatas"] = list;
  PlayerPrefs::SetString(kPrefsKey, record.dump());
  PlayerPrefs::Save();
}

}  // namespace by
