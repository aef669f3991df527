#pragma once
// What the renderer draws this frame, kept up to date by the components themselves.
#include <vector>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "platform/render/data/scene_list.h"

namespace by {

class Camera;
class Light;
class Outline;
class Renderer;
class TextureCamera;

struct RenderScene {
  explicit RenderScene(World&) {}
  static RenderScene& Get() { return World::Get().Module<RenderScene>(); }

  SceneList<Renderer> renderers;
  std::vector<Camera*> cameras;  // enabled ones, in the order they were enabled
  std::vector<Light*> lights;
  std::vector<Outline*> outlines;
  std::vector<TextureCamera*> textureCameras;  // enabled ones
  int textureImages = 0;  // enabled images showing the texture camera's picture
  // Raised as the frame is drawn, after the cameras and the UI moved: the last moment to pose the
  // parts of characters and props (procedural animation from animator parameters).
  Event<> beforeRender;
};

// Ordered membership for the short lists.
template <class T>
void SetMember(std::vector<T*>& list, T* item, bool member) {
  std::erase(list, item);
  if (member) list.push_back(item);
}

}  // namespace by
