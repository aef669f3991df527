/*
 * Follows the unit through two events: a stage change sets the animator flag and the tools, a zone
 * change the tools alone. Start applies both once, so that tools left active in the scene are
 * hidden before any event.
 */
#include "mining/mining_unit_visual.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(MiningUnitVisual);

void MiningUnitVisual::Awake() {
  if (!miningUnit) miningUnit = GetComponent<MiningUnit>();
  if (!miningUnit) return;
  miningUnit->OnChangeMiningStage.Subscribe(this, [this](MiningUnit::MiningStage s) { ApplyStage(s); });
  // When a used-up zone gives way to the next, the unit may stay in Mining, and then only this
  // event can switch the tool.
  miningUnit->OnChangeMiningZone.Subscribe(this, [this](IMiningZone*) { UpdateTool(); });
}

void MiningUnitVisual::Start() {
  UpdateTool();
  if (miningUnit) ApplyStage(miningUnit->CurrentStage());
}

void MiningUnitVisual::ApplyStage(MiningUnit::MiningStage stage) {
  if (animator) animator->SetBool(kMineParameter, stage == MiningUnit::MiningStage::Mining);
  UpdateTool();
}

void MiningUnitVisual::UpdateTool() {
  IMiningZone* zone = miningUnit ? miningUnit->CurrentMiningZone() : nullptr;
  ThingConfigPtr kind;
  // Outside Mining the kind stays empty and fits no tool, which hides them all.
  if (zone && !zone->AvailableThings().empty() && miningUnit->CurrentStage() == MiningUnit::MiningStage::Mining)
    kind = zone->AvailableThings().front();
  for (auto& tool : tools) {
    if (!tool.Tool) continue;
    bool fits = kind && std::find(tool.ThingToSpawn.begin(), tool.ThingToSpawn.end(), kind) != tool.ThingToSpawn.end();
    tool.Tool->SetActive(fits);
  }
}

}  // namespace by
