/*
 * Runs once per render phase: it feeds the time since the last draw to the render scale, builds
 * the draw list, renders it and traces the scene's size. The target carries both the full screen
 * size and the scene scale.
 */
#include "platform/backend/glfw/render_module.h"

#include "platform/backend/frame/frame_builder.h"
#include "platform/core/trace.h"
#include "platform/render/data/screen.h"

namespace by {

RenderModule::RenderModule(World& world) {
  world.AddSystem(Phase::Render, [this] { Draw(); });
}

void RenderModule::Draw() {
  // Timing comes first, so the scale read for the target below already takes in the latest
  // interval.
  TimeFrame();
  gl::RenderTarget target{Screen::width(), Screen::height(), scale_.sceneScale()};
  BuildFrame(target.height, frame_);
  renderer_.Render(frame_, target);
  Report(target);
}

// Real time between frames, whatever clock the game steps on.
void RenderModule::TimeFrame() {
  auto now = std::chrono::steady_clock::now();
  // The first draw has no earlier time point to measure from, so it only records one.
  if (lastFrame_) scale_.AddFrame(std::chrono::duration<double>(now - *lastFrame_).count());
  lastFrame_ = now;
}

void RenderModule::Report(const gl::RenderTarget& target) {
  int width = target.sceneWidth(), height = target.sceneHeight();
  // Compares the scene's size rather than the scale, so a new scale that gives the same size
  // writes no line.
  if (width == reportedWidth_ && height == reportedHeight_) return;
  reportedWidth_ = width;
  reportedHeight_ = height;
  Trace::Event("render_scale", {{"scale", scale_.sceneScale()},
                                {"pixelRatio", scale_.pixelRatio()},
                                {"devicePixelRatio", scale_.devicePixelRatio()},
                                {"sceneWidth", width},
                                {"sceneHeight", height},
                                {"width", target.width},
                                {"height", target.height}});
}

}  // namespace by
