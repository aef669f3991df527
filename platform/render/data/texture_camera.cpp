/*
 * Enabled cameras enter the render scene's list and leave it when disabled; the static lookups
 * read that list, and the matrix is computed afresh from the transform on each call.
 */
#include "platform/render/data/texture_camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/registry.h"
#include "platform/render/data/render_scene.h"

namespace by {

BY_COMPONENT(TextureCamera);

TextureCamera* TextureCamera::active() {
  auto& list = RenderScene::Get().textureCameras;
  return list.empty() ? nullptr : list.front();
}

TextureCamera* TextureCamera::shown() { return RenderScene::Get().textureImages > 0 ? active() : nullptr; }

glm::mat4 TextureCamera::viewProjection() const {
  glm::mat4 pose = glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  // Sides below 1 count as 1, so a zero size cannot divide by zero; 256 by 128 gives 2.
  float aspect = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect, nearClipPlane, farClipPlane) * glm::inverse(pose);
}

void TextureCamera::OnEnable() { SetMember(RenderScene::Get().textureCameras, this, true); }
void TextureCamera::OnDisable() { SetMember(RenderScene::Get().textureCameras, this, false); }

}  // namespace by
