/*
 * Lists lights in the render scene while enabled; sun takes the first active one, and a light
 * enabled again goes to the end.
 */
#include "platform/render/data/light.h"

#include "platform/core/registry.h"
#include "platform/render/data/render_scene.h"

namespace by {

Light* Light::sun() {
  for (Light* l : RenderScene::Get().lights)
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

void Light::OnEnable() { SetMember(RenderScene::Get().lights, this, true); }
void Light::OnDisable() { SetMember(RenderScene::Get().lights, this, false); }

BY_COMPONENT(Light);

}  // namespace by
