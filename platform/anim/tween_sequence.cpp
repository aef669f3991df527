#include "platform/anim/tween_sequence.h"

#include <algorithm>

#include "platform/core/event.h"
#include "platform/core/log.h"

namespace by::detail {

constexpr double kAtTolerance = 1e-6;

constexpr const char* kCannotJoin =
    "A tween can join a sequence only before either of them has started and while it sits in no other";

bool SequenceCore::Editable() const {
  if (started() || nested()) Log::Error(kCannotJoin);
  return !started() && !nested();
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween->killed() || !Editable()) return false;
  if (tween.get() == this || tween->nested() || tween->started()) {
    Log::Error(kCannotJoin);
    return false;
  }
  // An endless tween would make the sequence endless; inside one it plays a single loop.
  if (tween->loops < 0) tween->loops = 1;
  tween->MarkNested(weak_from_this());
  at = std::max(at, 0.0);
  items_.push_back(Item{at, tween, nullptr, false});
  lastStart_ = at;
  duration = static_cast<float>(std::max<double>(duration, at + tween->TotalDuration()));
  return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> f) {
  if (!Editable()) return;
  at = std::max(at, 0.0);
  items_.push_back(Item{at, nullptr, std::move(f), false});
  duration = static_cast<float>(std::max<double>(duration, at));
}

void SequenceCore::Extend(double seconds) {
  if (Editable()) duration += static_cast<float>(seconds);
}

bool SequenceCore::Targets(const TweenTarget& t) const {
  if (target == t) return true;
  return std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.tween && i.tween->Targets(t); });
}

void SequenceCore::Render(float eased, bool forward) {
  double t = static_cast<double>(eased) * duration;
  if (forward) RenderForward(t);
  else RenderBackward(t);
}

// In placing order, so a later tween of the same value starts from where an earlier one left it.
void SequenceCore::RenderForward(double t) {
  for (size_t i = 0; i < items_.size() && !killed(); ++i) {
    Item& item = items_[i];
    if (t < item.at - kAtTolerance) continue;
    if (item.tween) {
      if (!item.tween->completed()) item.tween->Goto(t - item.at);
    } else if (!item.fired) {
      item.fired = true;
      SafeInvoke(item.callback);
    }
  }
}

// The way back of a yoyo loop: no callbacks, later items first so earlier ones have the last word.
void SequenceCore::RenderBackward(double t) {
  for (size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (item.tween && item.tween->started()) item.tween->Goto(std::max(t - item.at, 0.0), true);
  }
}

// A restart shows the start again; a yoyo turn stands where the last loop ended, which is its start or end.
void SequenceCore::OnLoopRestart() {
  if (loopType == LoopType::Restart) ShowStart();
  OnReset();
}

void SequenceCore::ShowStart() {
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween) items_[i].tween->Rewind();
}

void SequenceCore::OnReset() {
  for (Item& item : items_) {
    item.fired = false;
    if (item.tween) item.tween->Reset();
  }
}

}  // namespace by::detail
