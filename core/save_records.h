#pragma once
// The level save records: one GameSaveData per biome, its entries keyed by text. Dictionaries keep their
// entries in insertion order, as the game's dictionaries enumerate them. A collection that a file holds
// as null stays null (nullopt), so a record read and written again is unchanged; new records start with
// empty collections.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace by {

template <class T>
class SaveMap {
 public:
  using Entry = std::pair<std::string, T>;

  const T* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Inserts at the end, or replaces the value where it stands.
  void Set(std::string key, T value) {
    auto [it, isNew] = index_.try_emplace(key, entries_.size());
    if (isNew)
      entries_.emplace_back(std::move(key), std::move(value));
    else
      entries_[it->second].second = std::move(value);
  }
  // False, and nothing changes, when the key is already there.
  bool Insert(std::string key, T value) {
    if (!index_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  void Reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  bool operator==(const SaveMap& other) const { return entries_ == other.entries_; }

 private:
  // Looks keys up by view, without making a string of each.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

// A pattern's filled nodes; when it is complete the list is empty.
struct PatternSaveData {
  bool IsCompleted = false;
  std::optional<std::vector<std::int32_t>> Indexes{std::in_place};
  bool operator==(const PatternSaveData&) const = default;
};

// Things held per input and per output kind, in the factory's kind order.
struct FactorySaveData {
  std::optional<std::vector<std::int32_t>> InCounts{std::in_place};
  std::optional<std::vector<std::int32_t>> OutCounts{std::in_place};
  bool operator==(const FactorySaveData&) const = default;
};

struct BackPackSaveData {
  struct ThingsInfo {
    std::string ThingName;  // asset name of the kind
    std::int32_t Count = 0;
    bool operator==(const ThingsInfo&) const = default;
  };
  // One entry per kind carried, in order of the kind's first occurrence.
  std::optional<std::vector<ThingsInfo>> SavedThings{std::in_place};
  bool operator==(const BackPackSaveData&) const = default;
};

struct ItemsCountSaveData {
  std::int32_t Count = 0;
  bool operator==(const ItemsCountSaveData&) const = default;
};

// Per block column of the zone, the layers that still hold a block.
struct MiningZoneSolidSaveData {
  std::optional<std::vector<std::uint8_t>> Indexes{std::in_place};
  bool operator==(const MiningZoneSolidSaveData&) const = default;
};

// Spawn-point indexes of the chests standing.
struct ChestSaveData {
  std::optional<std::vector<std::int32_t>> ActiveChestsIndexes{std::in_place};
  bool operator==(const ChestSaveData&) const = default;
};

struct GameSaveData {
  std::optional<SaveMap<PatternSaveData>> Patterns{std::in_place};
  std::optional<SaveMap<FactorySaveData>> Factories{std::in_place};
  std::optional<SaveMap<BackPackSaveData>> BackPacks{std::in_place};
  std::optional<SaveMap<ItemsCountSaveData>> Farms{std::in_place};
  std::optional<SaveMap<ItemsCountSaveData>> ResourceGenerators{std::in_place};
  std::optional<SaveMap<MiningZoneSolidSaveData>> MiningZonesSolid{std::in_place};
  std::optional<SaveMap<ChestSaveData>> Chests{std::in_place};

  // Each inserts or replaces the entry (a missing dictionary is made first).
  void AddPattern(std::string name, PatternSaveData record);
  void AddFactory(std::string name, FactorySaveData record);
  void AddFarm(std::string name, ItemsCountSaveData record);
  void AddResourceGenerator(std::string name, ItemsCountSaveData record);
  void AddBackPack(std::string name, BackPackSaveData record);
  void AddMiningZoneSolid(std::string name, MiningZoneSolidSaveData record);
  void AddChest(std::string name, ChestSaveData record);

  // Replaces every missing dictionary by an empty one.
  void CheckEmptyData();
  // What does not outlive a level: backpacks, solid mining zones and chests.
  void WhenLevelFinished();

  bool operator==(const GameSaveData&) const = default;
};

// A saver's entry, or nullptr when the dictionary or the entry is missing (a fresh state).
template <class T>
const T* FindEntry(const std::optional<SaveMap<T>>& map, std::string_view key) {
  return map ? map->Find(key) : nullptr;
}

}  // namespace by
