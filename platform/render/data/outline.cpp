/*
 * Lists outlines in the render scene while enabled; SetMember erases before adding, so none
 * appears twice.
 */
#include "platform/render/data/outline.h"

#include "platform/core/registry.h"
#include "platform/render/data/render_scene.h"

namespace by {

void Outline::OnEnable() { SetMember(RenderScene::Get().outlines, this, true); }
void Outline::OnDisable() { SetMember(RenderScene::Get().outlines, this, false); }

BY_COMPONENT(Outline);

}  // namespace by
