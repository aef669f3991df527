/*
 * Writes one trace event for each production step reported to it, with the active scene's name in
 * all of them. Each reporting function leaves at once when tracing is off, then gathers its values
 * from the object passed in, with an empty string where a config or kind is missing. Counts and
 * rates are read at the moment of the call, so a caller should report after it has updated its own
 * state.
 */
#include "production/production_trace.h"

#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "production/buildable_construction.h"
#include "production/building.h"
#include "production/factory_controller.h"
#include "production/farm_controller.h"
#include "production/things_pattern.h"

namespace by::production_trace {

namespace {
std::string Scene() { return World::Get().activeSceneName(); }

// Looks the value up in the enum's name table; a value that is not listed there is logged as
// "Non".
std::string TypeName(BuildingType type) {
  for (auto& [value, name] : *EnumNames<BuildingType>::Get())
    if (value == type) return name;
  return "Non";
}

std::string PatternName(const ThingsPattern& pattern) {
  return pattern.PatternConfig() ? pattern.PatternConfig()->name : std::string();
}
}  // namespace

void ConstructionBuilt(const BuildableConstruction& site, bool loaded) {
  // Tested before the arguments are built, so a run without tracing pays for no strings or
  // component lookups.
  if (!Trace::Enabled()) return;
  // A site without a Building component is logged under its own object name, with type Non.
  const Building* building = site.GetComponent<Building>();
  Trace::Event("construction_built", {{"scene", Scene()},
                                      {"name", building ? building->BuildingName() : site.name()},
                                      {"type", TypeName(building ? building->BuildingType : BuildingType::Non)},
                                      {"loaded", loaded}});
}

void FactoryProduced(const FactoryController& factory, const ProductionInfo& output, bool fastForward) {
  if (!Trace::Enabled()) return;
  const auto& config = factory.Config();
  Trace::Event("factory_produced", {{"scene", Scene()},
                                    {"factory", config ? config->FactoryName : std::string()},
                                    {"kind", output.Thing ? output.Thing->name : std::string()},
                                    {"count", output.Count},
                                    {"fastForward", fastForward}});
}

void FarmUnloaded(const FarmController& farm, const std::string& farmer, int count) {
  if (!Trace::Enabled()) return;
  // The kind may be null. The count logged below is the load as the caller gives it, while "pile"
  // is the size of the farm's whole pile at this moment.
  auto kind = farm.EstimatedThing();
  Trace::Event("farm_unloaded", {{"scene", Scene()},
                                 {"farm", farm.GetSaveName()},
                                 {"farmer", farmer},
                                 {"kind", kind ? kind->name : std::string()},
                                 {"count", count},
                                 {"pile", static_cast<int>(farm.Things().size())}});
}

void PatternFilled(const ThingsPattern& pattern) {
  if (!Trace::Enabled()) return;
  Trace::Event("pattern_filled", {{"scene", Scene()},
                                  {"pattern", PatternName(pattern)},
                                  {"main", pattern.IsMainConstruction},
                                  {"nodes", pattern.NodesCount()}});
}

void StageCompleted(const ThingsPattern& pattern, int stageIndex, int stageCount, const std::string& stageName) {
  if (!Trace::Enabled()) return;
  // Stages are numbered from 1 in the log: index 0 of 3 is written as stage 1 of 3. The fill rate
  // covers the whole pattern, not the stage, so two stages passed by one fill carry the same rate.
  Trace::Event("main_building_stage", {{"scene", Scene()},
                                       {"pattern", PatternName(pattern)},
                                       {"stage", stageIndex + 1},
                                       {"of", stageCount},
                                       {"name", stageName},
                                       {"fillRate", pattern.FillRate()}});
}

}  // namespace by::production_trace
