/*
 * Draws one quad with the texture camera's picture and counts enabled images in RenderScene;
 * OnEnable and OnDisable must stay paired, or that shared count drifts.
 */
#include "platform/ui/camera_image.h"

#include "platform/core/registry.h"
#include "platform/render/data/render_scene.h"
#include "platform/render/data/texture_camera.h"

namespace by {

BY_COMPONENT(CameraImage);

void CameraImage::Populate(UIMesh& mesh, const Rect& rect) {
  if (!TextureCamera::active()) return;
  mesh.style.params = Vec4(static_cast<float>(UIShade::CameraTexture), 0, 0, 0);
  // Both run bottom up.
  mesh.AddQuad(rect.min(), rect.max(), Vec2(0, 0), Vec2(1, 1), color);
}

void CameraImage::OnEnable() { ++RenderScene::Get().textureImages; }
void CameraImage::OnDisable() { --RenderScene::Get().textureImages; }

}  // namespace by
