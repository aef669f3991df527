#pragma once
// One tool model: writes the colours of a look into its renderers, slot by slot.
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/render/data/renderers.h"
#include "production/tool_visual_config.h"

namespace by {

class ToolVisual : public Behaviour {
 public:
  ToolVisualType visualType = ToolVisualType::Wooden;
  std::vector<Ref<BoxRenderer>> selfRenderer;  // the slots the looks colour
  std::shared_ptr<ToolVisualConfig> toolVisualConfig;

  template <class D> static void Describe(D& d) {
    d("visualType", &ToolVisual::visualType);
    d("selfRenderer", &ToolVisual::selfRenderer);
    d("toolVisualConfig", &ToolVisual::toolVisualConfig);
  }

  // Nothing when it already shows that look.
  void ChangeVisualType(ToolVisualType type);
};

}  // namespace by
