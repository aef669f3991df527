#pragma once
// The colours of each tool look, one per renderer slot of the tool.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "production/tool_visual_type.h"

namespace by {

struct ToolVisualConfig : Asset {
  struct ToolVisualInfo {
    std::string name;  // label
    ToolVisualType VisualType = ToolVisualType::Wooden;
    std::vector<Vec4> Materials;
    template <class D> static void Describe(D& d) {
      d("name", &ToolVisualInfo::name);
      d("VisualType", &ToolVisualInfo::VisualType);
      d("Materials", &ToolVisualInfo::Materials);
    }
  };
  std::vector<ToolVisualInfo> toolsInfo;
  template <class D> static void Describe(D& d) { d("toolsInfo", &ToolVisualConfig::toolsInfo); }

  // The first entry's of that type; none when missing.
  const std::vector<Vec4>* GetToolMaterials(ToolVisualType type) const;
};

}  // namespace by
