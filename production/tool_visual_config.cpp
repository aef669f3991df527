/*
 * Supplies the look names and finds a look's colours by scanning the entries in order.
 */
#include "production/tool_visual_config.h"

namespace by {

BY_ASSET(ToolVisualConfig);

// Names pair with explicit values, so their order need not follow the enum.
const std::vector<std::pair<ToolVisualType, const char*>>* EnumNames<ToolVisualType>::Get() {
  static const std::vector<std::pair<ToolVisualType, const char*>> names{{ToolVisualType::Wooden, "Wooden"},
                                                                         {ToolVisualType::Enchanted, "Enchanted"},
                                                                         {ToolVisualType::Stone, "Stone"},
                                                                         {ToolVisualType::Iron, "Iron"}};
  return &names;
}

// The pointer refers into toolsInfo, so changing that list can invalidate it.
const std::vector<Vec4>* ToolVisualConfig::GetToolMaterials(ToolVisualType type) const {
  for (auto& info : toolsInfo)
    if (info.VisualType == type) return &info.Materials;
  return nullptr;
}

}  // namespace by
