#pragma once
// What the world map's biome areas have earned towards: per area, how many built buildings it had and
// when it was last claimed. Stored under "PP_bin" as {"BiomDatas":[{"Name":..,"ActiveBuildings":..,
// "LastGetTime":..}]}, the time in the packed date form of .NET's DateTime.ToBinary.
#include <cstdint>
#include <string>
#include <vector>

namespace by {

class MapBiomIncomeData {
 public:
  static constexpr const char* kPrefsKey = "PP_bin";
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  struct BiomInfo {
    std::string Name;
    int ActiveBuildings = 0;
    int64_t LastGetTime = 0;  // UTC, 100-ns ticks since 0001-01-01; 0 is the zero date
  };

  // Loads the stored record at once.
  MapBiomIncomeData();

  // The stored entry, or a new one with that name, no buildings and the zero date.
  BiomInfo Get(const std::string& name) const;
  // Replaces the entry with the same name or appends it, then stores the record.
  void Set(const BiomInfo& info);
  // When the fullest area crosses the claim window's threshold (UTC ticks); the largest time without
  // entries.
  int64_t GetTimeOfNextAlert() const;
  // Every area starts anew (the debug panel's progress reset, which empties the store itself).
  void Forget() { infos_.clear(); }

  // The packed date form: bit 63 marks a local time whose UTC instant sits in bits 0-61; bit 62 marks
  // UTC ticks; neither, ticks of no zone (taken as local).
  static int64_t PackLocal(int64_t utcTicks);
  static int64_t UnpackToUtc(int64_t packed, int64_t localOffsetTicks);

 private:
  void Load();
  void Save() const;

  std::vector<BiomInfo> infos_;
};

}  // namespace by
