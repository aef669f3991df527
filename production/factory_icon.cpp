/*
 * Fills one icon from a ProductionInfo: the picture, the arrow that matches the direction and the
 * count label. Each part is optional, and an unset one is skipped.
 */
#include "production/factory_icon.h"

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace by {

BY_COMPONENT(FactoryIcon);

void FactoryIcon::Initialize(const ProductionInfo& info, bool input, Vec4 arrowColor) {
  if (sprite && info.Thing) sprite->sprite = info.Thing->Icon;
  if (inArrowSprite) {
    inArrowSprite->gameObject().SetActive(input);
    inArrowSprite->color = arrowColor;
  }
  if (outArrowSprite) {
    outArrowSprite->gameObject().SetActive(!input);
    outArrowSprite->color = arrowColor;
  }
  if (textMesh) {
    textMesh->SetText(Fmt("{0}x", info.Count));
    // A count of 3 shows "3x"; a count of 1 hides the label.
    textMesh->gameObject().SetActive(info.Count > 1);
  }
}

}  // namespace by
