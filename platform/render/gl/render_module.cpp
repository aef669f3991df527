/*
 * Creates the renderer and draws through a render-phase system that captures this, so the module
 * must outlive it.
 */
#include "platform/render/gl/render_module.h"

#include "platform/render/data/screen.h"

namespace by {

RenderModule::RenderModule(World& world) : renderer_(std::make_unique<gl::SceneRenderer>()) {
  world.AddSystem(Phase::Render, [this] { renderer_->Render(Screen::width(), Screen::height()); });
}

}  // namespace by
