#pragma once
// The renderer's place in the world's frame: in the render phase, after the cameras and the UI moved, it
// builds the frame's draw list and draws it, the world at the resolution the render scale allows. The
// window back end creates it once its GL context is current, and tells it the screen's pixel ratio.
#include <chrono>
#include <optional>

#include "platform/backend/frame/render_scale.h"
#include "platform/core/world.h"
#include "platform/render/data/draw_list.h"
#include "platform/render/gl/renderer.h"

namespace by {

class RenderModule {
 public:
  explicit RenderModule(World& world);
  void SetDevicePixelRatio(float ratio) { scale_.SetDevicePixelRatio(ratio); }
  const gl::RenderStats& stats() const { return renderer_.stats(); }

 private:
  void Draw();
  void TimeFrame();
  // A "render_scale" trace line whenever the scene's resolution changes.
  void Report(const gl::RenderTarget& target);

  gl::SceneRenderer renderer_;
  FrameDrawList frame_;
  RenderScale scale_;
  std::optional<std::chrono::steady_clock::time_point> lastFrame_;
  int reportedWidth_ = 0, reportedHeight_ = 0;
};

}  // namespace by
