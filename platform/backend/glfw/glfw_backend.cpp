// The desktop (and, through Emscripten's GLFW, browser) window: an OpenGL ES 3.0 context, device events
// into the input module, the renderer in the world's render phase, and the screenshot of the last frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/audio/al/audio_device.h"
#include "platform/backend/backend.h"
#include "platform/backend/glfw/browser_canvas.h"
#include "platform/backend/glfw/frame_png.h"
#include "platform/backend/glfw/render_module.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/data/screen.h"
#include "platform/render/gl/gl.h"
#include "platform/render/gl/screenshot.h"

namespace by {
namespace {

std::optional<Key> KeyOf(int glfwKey) {
  switch (glfwKey) {
    case GLFW_KEY_W: return Key::W;
    case GLFW_KEY_A: return Key::A;
    case GLFW_KEY_S: return Key::S;
    case GLFW_KEY_D: return Key::D;
    case GLFW_KEY_UP: return Key::Up;
    case GLFW_KEY_DOWN: return Key::Down;
    case GLFW_KEY_LEFT: return Key::Left;
    case GLFW_KEY_RIGHT: return Key::Right;
    case GLFW_KEY_ESCAPE: return Key::Escape;
    case GLFW_KEY_SPACE: return Key::Space;
    case GLFW_KEY_C: return Key::C;
    default: return std::nullopt;
  }
}

class GlfwBackend : public Backend {
 public:
  ~GlfwBackend() override;
  bool Open(const BackendOptions& options) override;
  bool BeginFrame() override;
  void EndFrame() override;
  double Seconds() override { return glfwGetTime(); }
  bool headless() const override { return false; }

 private:
  // Window coordinates (top left, y down) to framebuffer pixels (bottom left, y up).
  Vec2 ToScreen(double x, double y) const;
  void ListenToPointers();
  // The drawing buffer's size, its pixels per logical pixel and, in the browser, its safe area.
  void PushSize();
#ifdef __EMSCRIPTEN__
  // The page's safe area, with a "safe_area" trace line when it changed.
  void SetSafeArea(const Rect& area);
#endif
  void Pace();

  GLFWwindow* window_ = nullptr;
  std::string screenshotPath_;
  gl::Frame lastFrame_;
  double framePeriod_ = 1.0 / 60;
  double nextFrame_ = 0;
  int width_ = 1, height_ = 1;
  float pixelRatio_ = 1;
  Rect safeArea_;
};

#ifndef __EMSCRIPTEN__
GlfwBackend* Self(GLFWwindow* w) { return static_cast<GlfwBackend*>(glfwGetWindowUserPointer(w)); }
#endif

bool GlfwBackend::Open(const BackendOptions& o) {
  glfwSetErrorCallback([](int code, const char* text) { std::fprintf(stderr, "glfw error %d: %s\n", code, text); });
  if (!glfwInit()) return false;
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
#ifndef __EMSCRIPTEN__
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
#endif
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SAMPLES, 0);  // multisampling doubles the frame time on software GL
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  window_ = glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr);
  if (!window_) {
    glfwTerminate();
    return false;
  }
  glfwMakeContextCurrent(window_);
#ifndef __EMSCRIPTEN__
  glfwSwapInterval(1);  // the browser's animation frames pace themselves
#endif
  gl::SetContextAlive(true);
  screenshotPath_ = o.screenshotPath;
  if (GLFWmonitor* m = glfwGetPrimaryMonitor())
    if (const GLFWvidmode* mode = glfwGetVideoMode(m); mode && mode->refreshRate > 0) framePeriod_ = 1.0 / mode->refreshRate;

  glfwSetWindowUserPointer(window_, this);
  glfwSetKeyCallback(window_, [](GLFWwindow*, int key, int, int action, int) {
    if (auto k = KeyOf(key); k && action != GLFW_REPEAT) Input::Get().PushKey(*k, action == GLFW_PRESS);
  });
  ListenToPointers();
  PushSize();
  AudioDevice::Open();  // a machine without sound plays silent
  return true;
}

void GlfwBackend::ListenToPointers() {
#ifdef __EMSCRIPTEN__
  browser::ListenToPointers();
#else
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    Vec2 p = Self(w)->ToScreen(x, y);
    if (action == GLFW_PRESS) Input::Get().PushPointerDown(kMousePointer, p);
    else Input::Get().PushPointerUp(kMousePointer, p);
  });
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
    Input::Get().PushPointerMove(kMousePointer, Self(w)->ToScreen(x, y));
  });
  glfwSetScrollCallback(window_, [](GLFWwindow*, double, double y) { Input::Get().PushScroll(static_cast<float>(y)); });
#endif
}

GlfwBackend::~GlfwBackend() {
  if (!screenshotPath_.empty() && !lastFrame_.rgba.empty() && !WritePng(screenshotPath_, lastFrame_))
    std::fprintf(stderr, "blockyard: cannot write the screenshot %s\n", screenshotPath_.c_str());
  // Whatever the world still holds of GL goes with the context.
  gl::SetContextAlive(false);
  AudioDevice::Close();
  if (window_) glfwDestroyWindow(window_);
  glfwTerminate();
}

Vec2 GlfwBackend::ToScreen(double x, double y) const {
  int ww = 1, wh = 1, fw = 1, fh = 1;
  glfwGetWindowSize(window_, &ww, &wh);
  glfwGetFramebufferSize(window_, &fw, &fh);
  float sx = static_cast<float>(fw) / std::max(ww, 1), sy = static_cast<float>(fh) / std::max(wh, 1);
  return Vec2(static_cast<float>(x) * sx, static_cast<float>(wh - y) * sy);
}

void GlfwBackend::PushSize() {
#ifdef __EMSCRIPTEN__
  browser::CanvasSize size = browser::FitCanvas();
  width_ = size.width;
  height_ = size.height;
  pixelRatio_ = size.pixelRatio;
  SetSafeArea(browser::SafeArea());
#else
  int windowWidth = 0, windowHeight = 0;
  glfwGetFramebufferSize(window_, &width_, &height_);
  glfwGetWindowSize(window_, &windowWidth, &windowHeight);
  pixelRatio_ = windowWidth > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth) : 1;
#endif
  Input::Get().PushScreenSize(width_, height_);
}

#ifdef __EMSCRIPTEN__
void GlfwBackend::SetSafeArea(const Rect& area) {
  Screen::SetSafeArea(area);
  if (area == safeArea_) return;
  safeArea_ = area;
  Trace::Event("safe_area", {{"x", area.x}, {"y", area.y}, {"width", area.width}, {"height", area.height},
                             {"screenWidth", width_}, {"screenHeight", height_}});
}
#endif

bool GlfwBackend::BeginFrame() {
  glfwPollEvents();
  if (glfwWindowShouldClose(window_)) return false;
  PushSize();
  World::Get().Module<RenderModule>().SetDevicePixelRatio(pixelRatio_);
  return true;
}

void GlfwBackend::EndFrame() {
  if (!screenshotPath_.empty()) lastFrame_ = gl::ReadFrame(width_, height_);
  glfwSwapBuffers(window_);
#ifndef __EMSCRIPTEN__
  Pace();
#endif
}

// Swaps wait for the display where there is one; a virtual display returns at once, so the loop waits
// out the rest of the display's period itself.
void GlfwBackend::Pace() {
  double now = glfwGetTime();
  if (nextFrame_ > now) {
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
    now = glfwGetTime();
  }
  nextFrame_ = std::max(nextFrame_ + framePeriod_ * 0.97, now);
}

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend() {
  // The caller opens it with its own options; this only checks that a display can be reached.
  if (!glfwInit()) return nullptr;
  return std::make_unique<GlfwBackend>();
}

}  // namespace by
