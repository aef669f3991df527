#pragma once
// Where frames come from and go: a window (GLFW, desktop and browser) or nothing (headless).
#include <memory>
#include <string>

namespace by {

struct BackendOptions {
  int width = 540;   // portrait by default: a phone game
  int height = 960;
  std::string title = "Blockyard";
  std::string screenshotPath;  // when set, the window back end writes the last frame there on close
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Open(const BackendOptions& options) = 0;
  // Pumps the device's events into the input module; false once the player closed the window.
  virtual bool BeginFrame() = 0;
  // Draws and presents the frame (the renderer runs in the world's render phase; this swaps).
  virtual void EndFrame() = 0;
  // Seconds on a monotonic clock; headless runs step a fixed time instead.
  virtual double Seconds() = 0;
  virtual bool headless() const = 0;
};

std::unique_ptr<Backend> CreateHeadlessBackend();
// Only in builds with a window (BLOCKYARD_HAS_WINDOW); null when no display can be opened.
std::unique_ptr<Backend> CreateWindowBackend();

}  // namespace by
