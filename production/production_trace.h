#pragma once
// Trace lines that let a run's log show the level being built: a site becoming its building, a factory's
// batch, a farmer's unload, a pattern filling up and the main building passing each of its stages.
#include <string>

namespace by {

class BuildableConstruction;
class FactoryController;
class FarmController;
class ThingsPattern;
struct ProductionInfo;

namespace production_trace {

void ConstructionBuilt(const BuildableConstruction& site, bool loaded);
void FactoryProduced(const FactoryController& factory, const ProductionInfo& output, bool fastForward);
// A farmer emptied its load of `count` things onto the farm's pile.
void FarmUnloaded(const FarmController& farm, const std::string& farmer, int count);
void PatternFilled(const ThingsPattern& pattern);
void StageCompleted(const ThingsPattern& pattern, int stageIndex, int stageCount, const std::string& stageName);

}  // namespace production_trace
}  // namespace by
