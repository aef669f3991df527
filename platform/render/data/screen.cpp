#include "platform/render/data/screen.h"

#include <optional>

#include "platform/core/world.h"

namespace by {
namespace {

// Lives with the world so that tests start from the default portrait screen.
struct ScreenState {
  explicit ScreenState(World&) {}
  int width = 540;
  int height = 960;
  float dpi = 160;
  std::optional<Rect> safeArea;
};

ScreenState& State() { return World::Get().Module<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

Rect Screen::safeArea() {
  auto& s = State();
  if (s.safeArea) return *s.safeArea;
  return Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSize(int width, int height) {
  auto& s = State();
  s.width = width > 0 ? width : 1;
  s.height = height > 0 ? height : 1;
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace by
