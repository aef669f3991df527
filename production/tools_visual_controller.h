#pragma once
// The look of the character's tools: chosen by the mining-chance upgrade level, and enchanted while that
// boost runs.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "production/tool_visual.h"

namespace by {

enum class UpgradeType;

class ToolsVisualController : public Behaviour {
 public:
  struct ToolsLevelsWithTypes {
    std::string name;  // label
    ToolVisualType VisualType = ToolVisualType::Wooden;
    int MaxLevelToShow = 0;  // the look serves levels below this
    template <class D> static void Describe(D& d) {
      d("name", &ToolsLevelsWithTypes::name);
      d("VisualType", &ToolsLevelsWithTypes::VisualType);
      d("MaxLevelToShow", &ToolsLevelsWithTypes::MaxLevelToShow);
    }
  };

  std::vector<Ref<ToolVisual>> tools;
  ToolVisualType defaultVisualType = ToolVisualType::Wooden;
  std::vector<ToolsLevelsWithTypes> toolsLevels;  // ascending levels

  template <class D> static void Describe(D& d) {
    d("tools", &ToolsVisualController::tools);
    d("defaultVisualType", &ToolsVisualController::defaultVisualType);
    d("toolsLevels", &ToolsVisualController::toolsLevels);
  }

  void SetEnchantedVisual() { ChangeToolVisualType(ToolVisualType::Enchanted); }
  void RemoveEnchantedVisual() { ChangeToolVisualType(defaultVisualType); }
  void ChangeToolVisualType(ToolVisualType type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUpgradeIncreased(UpgradeType type);
  Subscription upgradeSubscription_;
  bool enchanted_ = false;
};

}  // namespace by
