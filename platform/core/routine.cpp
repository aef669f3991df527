/*
 * Runs coroutines in step with the world's frames. Start wraps a Routine in a shared entry and
 * resumes it to its first wait; each wait writes its condition and the coroutine to continue into
 * the entry's RoutineState. RunFrameWaits and RunEndOfFrame test those conditions and call Resume.
 * Finish takes the entry off the list and destroys its frames, and handles hold the entry weakly,
 * so they then read as not running.
 */
#include "platform/core/routine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace by {

struct RoutineEntry {
  Routine root;
  RoutineState state;
  const Object* owner = nullptr;
  std::weak_ptr<char> ownerLife;
  bool hasOwner = false;
  bool running = false;
  bool stopped = false;
};

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine exception");
  }
  // Parents awaiting this coroutine share the same state, so an exception in a child ends the
  // whole routine once control is back in Resume.
  if (state) state->finished = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  // With nested routines this is the innermost one, so Resume continues the child directly and not
  // the parent that awaits it.
  s->leaf = h;
  s->kind = kind;
  // Keeps a wait from ending in the frame it began: a NextFrame wait made in frame 10 is skipped
  // while the frame is 10 and is due in 11. The same holds for WaitSeconds(0).
  s->waitFrame = Time::frameCount();
  s->predicate = std::move(predicate);
  if (kind == WaitKind::GameSeconds) s->until = Time::time() + seconds;
  if (kind == WaitKind::RealSeconds) s->until = Time::unscaledTime() + seconds;
}

bool RoutineHandle::running() const {
  auto e = entry_.lock();
  return e && !e->stopped && !e->state.finished;
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine r, const Object* owner) {
  if (!r.valid()) return {};
  auto e = std::make_shared<RoutineEntry>();
  e->root = std::move(r);
  e->owner = owner;
  if (owner) {
    e->hasOwner = true;
    e->ownerLife = owner->LifeToken();
  }
  // Has to be set before the first resume, since waits store their condition through this pointer.
  // The entry is on the heap, so the address stays valid while entries_ grows.
  e->root.handle().promise().state = &e->state;
  e->state.leaf = e->root.handle();
  entries_.push_back(e);
  Resume(e);
  return RoutineHandle(e);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
  // Cleared before resuming, because the coroutine may set its next wait during the resume call.
  e->state.kind = WaitKind::None;
  e->state.predicate = nullptr;
  e->running = true;
  e->state.leaf.resume();
  e->running = false;
  if (e->state.finished || e->stopped) Finish(e);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& e) {
  e->stopped = true;
  // A routine that stops itself is still executing, and its frame cannot be destroyed under it.
  // Only the flag is set; Resume calls Finish again after control returns.
  if (e->running) return;  // destroyed once it has suspended
  auto it = std::find(entries_.begin(), entries_.end(), e);
  if (it != entries_.end()) entries_.erase(it);
  e->root = Routine();  // destroys the coroutine frames
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
  if (auto e = h.entry()) Finish(e);
}

void RoutineScheduler::StopAll(const Object* owner) {
  // Finish erases from entries_, so the loop walks a copy, which also keeps each entry alive
  // during the call.
  auto copy = entries_;
  for (auto& e : copy)
    if (e->hasOwner && e->owner == owner) Finish(e);
}

void RoutineScheduler::StopEverything() {
  auto copy = entries_;
  for (auto& e : copy) Finish(e);
}

size_t RoutineScheduler::count() const { return entries_.size(); }

void RoutineScheduler::RunFrameWaits() {
  long long frame = Time::frameCount();
  auto due = [&](const RoutineEntry& e, bool timePass) {
    if (e.stopped || e.state.finished || e.state.waitFrame >= frame) return false;
    if (e.hasOwner && e.ownerLife.expired()) return false;
    switch (e.state.kind) {
      case WaitKind::NextFrame: return !timePass;
      case WaitKind::Until: return !timePass && e.state.predicate && e.state.predicate();
      case WaitKind::While: return !timePass && !(e.state.predicate && e.state.predicate());
      case WaitKind::GameSeconds: return timePass && Time::time() >= e.state.until - 1e-9;
      // The small slack lets a wait end on the intended frame when the clock falls short only by
      // rounding.
      case WaitKind::RealSeconds: return timePass && Time::unscaledTime() >= e.state.until - 1e-9;
      default: return false;
    }
  };
  for (bool timePass : {false, true}) {
    // Copied afresh for each pass, as resumed code may start or stop routines. One stopped
    // meanwhile is still in the copy, but due rejects it by its flag.
    auto copy = entries_;
    for (auto& e : copy) {
      if (e->hasOwner && e->ownerLife.expired()) { Finish(e); continue; }
      if (due(*e, timePass)) Resume(e);
    }
  }
}

// Has no waitFrame test, so a wait begun earlier in this frame ends in this frame. A routine that
// waits for the end of frame again is not revisited, as each copied entry is seen once.
void RoutineScheduler::RunEndOfFrame() {
  auto copy = entries_;
  for (auto& e : copy)
    if (!e->stopped && e->state.kind == WaitKind::EndOfFrame && !(e->hasOwner && e->ownerLife.expired()))
      Resume(e);
}

}  // namespace by
