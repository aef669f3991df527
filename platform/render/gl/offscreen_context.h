#pragma once
// An OpenGL ES 3.0 context with a pixel buffer of a given size and no window: Mesa's surfaceless EGL
// platform where it exists (no display server needed), else the default display. For the render test
// and the render benchmark; not in the browser.
#include <memory>
#include <string>

namespace by::gl {

class OffscreenContext {
 public:
  // Null, with the reason in `error`, when no context can be made here.
  static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
  std::string renderer() const;

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace by::gl
