/*
 * Turns a GameSaveData into ordered JSON, one way and without changing it. SaveDataToJson hands
 * the dictionaries to Map, which picks the ToJson overload for the record type, and the overloads
 * pass their number lists to List. A nullopt collection stays distinguishable from an empty one at
 * both levels.
 */
#include "core/save_data_json.h"

namespace by {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json List(const std::optional<std::vector<T>>& items) {
  if (!items) return nullptr;
  // A default Json is null, so without this an empty list would read like a missing one.
  Json a = Json::array();
  for (const T& v : *items) a.push_back(v);
  return a;
}

Json ToJson(const PatternSaveData& p) { return {{"IsCompleted", p.IsCompleted}, {"Indexes", List(p.Indexes)}}; }
Json ToJson(const FactorySaveData& f) { return {{"InCounts", List(f.InCounts)}, {"OutCounts", List(f.OutCounts)}}; }
Json ToJson(const ItemsCountSaveData& c) { return {{"Count", c.Count}}; }
Json ToJson(const MiningZoneSolidSaveData& z) { return {{"Indexes", List(z.Indexes)}}; }
Json ToJson(const ChestSaveData& c) { return {{"ActiveChestsIndexes", List(c.ActiveChestsIndexes)}}; }

Json ToJson(const BackPackSaveData& b) {
  if (!b.SavedThings) return {{"SavedThings", nullptr}};
  Json things = Json::array();
  for (const auto& t : *b.SavedThings) things.push_back({{"ThingName", t.ThingName}, {"Count", t.Count}});
  return {{"SavedThings", things}};
}

// ToJson is found by ordinary lookup here, so the overload for a new record type must stand above
// this template.
template <class T>
Json Map(const std::optional<SaveMap<T>>& map) {
  if (!map) return nullptr;
  Json o = Json::object();
  // SaveMap holds a key once, so no entry overwrites another here.
  for (const auto& [key, record] : *map) o[key] = ToJson(record);
  return o;
}

}  // namespace

nlohmann::ordered_json SaveDataToJson(const GameSaveData& d) {
  return {{"Patterns", Map(d.Patterns)},
          {"Factories", Map(d.Factories)},
          {"BackPacks", Map(d.BackPacks)},
          {"Farms", Map(d.Farms)},
          {"ResourceGenerators", Map(d.ResourceGenerators)},
          {"MiningZonesSolid", Map(d.MiningZonesSolid)},
          {"Chests", Map(d.Chests)}};
}

}  // namespace by
