/*
 * Recolours a tool's renderers from the config's entry for a look; surplus colours or renderers
 * are left alone.
 */
#include "production/tool_visual.h"

#include <algorithm>

#include "platform/core/log.h"

namespace by {

BY_COMPONENT(ToolVisual);

void ToolVisual::ChangeVisualType(ToolVisualType type) {
  if (type == visualType) return;
  // Stored before the lookup, so a look missing from the config is logged once, not on each
  // repeated request.
  visualType = type;
  const std::vector<Vec4>* materials = toolVisualConfig ? toolVisualConfig->GetToolMaterials(type) : nullptr;
  if (!materials) {
    Log::Error("Cant' find materials for gameobject = " + gameObject().name +
               ", type = " + std::to_string(static_cast<int>(type)));
    return;
  }
  const size_t slots = std::min(materials->size(), selfRenderer.size());
  for (size_t i = 0; i < slots; ++i)
    if (selfRenderer[i]) selfRenderer[i]->color = (*materials)[i];
}

}  // namespace by
