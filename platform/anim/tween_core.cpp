/*
 * Maps a clock position to a loop and a time within it, then renders that and runs the callbacks.
 * Start values are captured once, when the delay has passed, and survive Rewind and Reset. A
 * killed tween, or one whose target is gone, ignores further moves.
 */
#include "platform/anim/tween_core.h"

#include <cmath>
#include <limits>

#include "platform/core/event.h"
#include "platform/core/game_object.h"

namespace by {

// Frame deltas are floats: a tween of 1 s ends on the 60th frame of 1/60 s, not a frame later.
constexpr double kTimeTolerance = 1e-5;

TweenTarget::TweenTarget(const Transform& t) : id_(&t), life_(t.gameObject().LifeToken()), set_(true) {}

namespace detail {

double TweenCore::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Goto(double position, bool silent) {
  if (killed_ || !target.Alive()) return;
  position_ = position;
  if (position < delay) {
    if (started_) ShowStart();
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
  }
  double e = position - delay;
  bool finite = loops >= 0;
  int lastLoop = std::max(loops, 1) - 1;
  // The end is a case of its own: with three loops of 2 s, e = 6 shows loop 2 at local 2, where
  // the floor would give loop 3.
  bool end = duration <= 0 || (finite && e >= static_cast<double>(duration) * (lastLoop + 1) - kTimeTolerance);
  int loop = end ? lastLoop : static_cast<int>(std::floor(e / duration));
  double local = end ? duration : e - static_cast<double>(loop) * duration;
  if (loop > loop_) {
    // Finish the loop that was playing before the next one begins (callbacks at its end run once).
    RenderLoop(loop_, duration);
    OnLoopRestart();
    loop_ = loop;
  }
  RenderLoop(loop, local);
  // A callback run during rendering may have killed this tween.
  if (killed_ || silent) return;
  SafeInvoke(onUpdate);
  if (end && !completed_ && !killed_) {
    completed_ = true;
    SafeInvoke(onComplete);
  }
}

void TweenCore::RenderLoop(int loop, double local) {
  bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
  double t = back ? duration - local : local;
  float fraction = duration > 0 ? static_cast<float>(t / duration) : 1.0f;
  Render(EaseOf(fraction), !back);
}

void TweenCore::Complete() {
  if (killed_ || completed_ || !target.Alive()) return;
  // Makes the total finite: an endless tween in loop 4 gets loops = 5 and ends with that loop.
  if (loops < 0) loops = loop_ + 1;
  Goto(TotalDuration());
}

std::shared_ptr<TweenCore> TweenCore::Root() {
  std::shared_ptr<TweenCore> root = shared_from_this();
  while (auto outer = root->sequence_.lock()) root = outer;
  return root;
}

void TweenCore::Rewind() {
  // Before the first play there are no captured start values to show.
  if (started_) ShowStart();
  Reset();
}

void TweenCore::Reset() {
  position_ = 0;
  loop_ = 0;
  completed_ = false;
  OnReset();
}

}  // namespace detail
}  // namespace by
