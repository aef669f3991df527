/*
 * Holds the bot still while a house advertisement shows and taps its close button once it has been
 * watched.
 */
#include "autoplay/ad_watching.h"

#include <memory>

#include "ads/house_ad_view.h"
#include "autoplay/screen_reading.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"

namespace by {
namespace {
constexpr double kAdTapAgain = 1.0;  // real seconds before a tap that closed nothing is tried again
constexpr int kAdFinger = 1;
}  // namespace

bool AdWatching::Frame() {
  HouseAdView* view = HouseAdView::Showing();
  if (!view) return false;
  Vec2 at;
  double real = Time::unscaledTime();
  // ButtonCenter comes last and fills the point; while it fails, nextTap_ stays put, so the next
  // call looks again at once.
  if (view->watched() && real >= nextTap_ && screen::ButtonCenter("AdClose", at)) {
    nextTap_ = real + kAdTapAgain;
    auto script = std::make_shared<ScriptedInput>();
    script->Tap(0, kAdFinger, at);
    Input::Get().Play(script);
  }
  return true;
}

}  // namespace by
