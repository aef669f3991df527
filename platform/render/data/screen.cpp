#include "platform/render/data/screen.h"

#include <optional>

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace by {
namespace {

// Lives with the world so that tests start from the default portrait screen. The size itself is the
// input module's, which back ends keep up to date.
struct ScreenState {
  explicit ScreenState(World&) {}
  float dpi = 160;
  std::optional<Rect> safeArea;
};

ScreenState& TheScreen() { return World::Get().Module<ScreenState>(); }

}  // namespace

int Screen::width() { return Input::Get().screenWidth(); }
int Screen::height() { return Input::Get().screenHeight(); }
float Screen::dpi() { return TheScreen().dpi; }

Rect Screen::safeArea() {
  auto& s = TheScreen();
  if (s.safeArea) return *s.safeArea;
  return Rect{0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSize(int width, int height) { Input::Get().PushScreenSize(width, height); }
void Screen::SetSafeArea(const Rect& area) { TheScreen().safeArea = area; }
void Screen::SetDpi(float dpi) { TheScreen().dpi = dpi; }

}  // namespace by
