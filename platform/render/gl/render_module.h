#pragma once
// The renderer's place in the world's frame: it draws in the render phase, after the cameras and the UI
// moved. The window back end creates it once its GL context is current.
#include <memory>

#include "platform/core/world.h"
#include "platform/render/gl/renderer.h"

namespace by {

class RenderModule {
 public:
  explicit RenderModule(World& world);
  const gl::RenderStats& stats() const { return renderer_->stats(); }

 private:
  std::unique_ptr<gl::SceneRenderer> renderer_;
};

}  // namespace by
