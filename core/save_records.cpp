/*
 * Fills and resets the dictionaries of a GameSaveData. The Add methods share Put, which creates a
 * missing dictionary on demand. CheckEmptyData only fills gaps, while WhenLevelFinished discards
 * entries.
 */
#include "core/save_records.h"

namespace by {
namespace {

// Set keeps a known key in its place: adding A, B and then A again leaves the order A, B, with A
// holding the later record.
template <class T>
void Put(std::optional<SaveMap<T>>& map, std::string name, T record) {
  if (!map) map.emplace();
  map->Set(std::move(name), std::move(record));
}

// A dictionary that exists keeps its entries, so repeated calls change nothing.
template <class T>
void MakeEmptyWhenMissing(std::optional<SaveMap<T>>& map) {
  if (!map) map.emplace();
}

}  // namespace

void GameSaveData::AddPattern(std::string name, PatternSaveData record) { Put(Patterns, std::move(name), std::move(record)); }
void GameSaveData::AddFactory(std::string name, FactorySaveData record) { Put(Factories, std::move(name), std::move(record)); }
void GameSaveData::AddFarm(std::string name, ItemsCountSaveData record) { Put(Farms, std::move(name), record); }
void GameSaveData::AddResourceGenerator(std::string name, ItemsCountSaveData record) {
  Put(ResourceGenerators, std::move(name), record);
}
void GameSaveData::AddBackPack(std::string name, BackPackSaveData record) {
  Put(BackPacks, std::move(name), std::move(record));
}
void GameSaveData::AddMiningZoneSolid(std::string name, MiningZoneSolidSaveData record) {
  Put(MiningZonesSolid, std::move(name), std::move(record));
}
void GameSaveData::AddChest(std::string name, ChestSaveData record) { Put(Chests, std::move(name), std::move(record)); }

void GameSaveData::CheckEmptyData() {
  MakeEmptyWhenMissing(Patterns);
  MakeEmptyWhenMissing(Factories);
  MakeEmptyWhenMissing(BackPacks);
  MakeEmptyWhenMissing(Farms);
  MakeEmptyWhenMissing(ResourceGenerators);
  MakeEmptyWhenMissing(MiningZonesSolid);
  MakeEmptyWhenMissing(Chests);
}

// emplace() destroys the old dictionary and leaves an empty one, even where there was none.
// Patterns, factories, farms and resource generators keep their entries.
void GameSaveData::WhenLevelFinished() {
  BackPacks.emplace();
  MiningZonesSolid.emplace();
  Chests.emplace();
}

}  // namespace by
