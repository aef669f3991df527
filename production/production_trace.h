#pragma once
// Trace lines that let a run's log show the level being built: a site becoming its building, a factory's
// batch, a pattern filling up and the main building passing each of its stages.
#include <string>

namespace by {

class BuildableConstruction;
class FactoryController;
class ThingsPattern;
struct ProductionInfo;

namespace production_trace {

void ConstructionBuilt(const BuildableConstruction& site, bool loaded);
void FactoryProduced(const FactoryController& factory, const ProductionInfo& output, bool fastForward);
void PatternFilled(const ThingsPattern& pattern);
void StageCompleted(const ThingsPattern& pattern, int stageIndex, int stageCount, const std::string& stageName);

}  // namespace production_trace
}  // namespace by
