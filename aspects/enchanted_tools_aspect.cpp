/*
 * Builds the enchanted tools boost from its config and switches its two effects on the owner: the
 * look of the tools and the mining multiplier. Refresh copies the multiplier from the config,
 * Activate hands that copy to the unit, and Deactivate resets it. An effect whose component the
 * owner lacks is skipped.
 */
#include "aspects/enchanted_tools_aspect.h"

#include "mining/mining_unit.h"
#include "platform/core/random.h"
#include "platform/sdk/sdk.h"
#include "production/tools_visual_controller.h"

namespace by {

BY_ASSET(EnchantedToolsAspectConfig);

std::string EnchantedToolsAspectConfig::GetMultiplyDescriptionText() const {
  return Sdk::Localize(MultiplyDescriptionText, {std::to_string(EnchantedMultiplier)});
}

std::unique_ptr<BaseAspect> EnchantedToolsAspectConfig::GenerateAspect(GameObject& owner) const {
  return std::make_unique<EnchantedToolsAspect>(*this, owner);
}

int EnchantedToolsAspectConfig::NextAppearAttempts() const {
  // Without two bounds there is nothing to draw between, so the fixed count of the first offer is
  // used again, 15 by default.
  if (RangeToNextAppears.size() < 2) return AttemptsToFirstAppear;
  return Random::Range(RangeToNextAppears[0], RangeToNextAppears[1]);
}

EnchantedToolsAspect::EnchantedToolsAspect(const AspectConfig& config, GameObject& owner) : BaseAspect(owner) {
  RefreshWhenOwnType(config);
}

void EnchantedToolsAspect::Refresh(const AspectConfig& config) {
  BaseAspect::Refresh(config);
  // A config that is not of this aspect's type leaves the multiplier as it was.
  if (auto* own = OwnConfig<EnchantedToolsAspectConfig>(config)) mineMultiplier = own->EnchantedMultiplier;
}

void EnchantedToolsAspect::Activate() {
  if (auto* tools = Owner().GetComponent<ToolsVisualController>()) tools->SetEnchantedVisual();
  if (auto* unit = Owner().GetComponent<MiningUnit>()) unit->SetMineMultiplier(mineMultiplier);
}

void EnchantedToolsAspect::Deactivate() {
  if (auto* tools = Owner().GetComponent<ToolsVisualController>()) tools->RemoveEnchantedVisual();
  if (auto* unit = Owner().GetComponent<MiningUnit>()) unit->ResetMineMultiplier();
}

}  // namespace by
