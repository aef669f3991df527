#pragma once
// Routines: C++20 coroutines owned by a behaviour (or by nothing), resumed by the world each frame.
//   Routine Blink() { while (true) { co_await WaitSeconds(0.5f); Toggle(); } }
// A routine runs synchronously up to its first wait when started. Awaiting another routine runs it
// to its end first.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/coro.h"

namespace by {

class Object;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While };

struct RoutineState {
  coro::coroutine_handle<> leaf;  // the innermost coroutine to resume
  WaitKind kind = WaitKind::None;
  double until = 0;
  long long waitFrame = 0;
  std::function<bool()> predicate;
  bool finished = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    coro::coroutine_handle<> continuation;
    bool startingInline = false;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // No symmetric transfer: WebAssembly without tail calls cannot take it. A child that ends while its
    // parent is still starting it hands back through the parent's await_suspend; one that ends later
    // (resumed by the scheduler) resumes its parent itself.
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          if (!p.startingInline) p.continuation.resume();
          return;
        }
        if (p.state) p.state->finished = true;
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

  // co_await child: the child runs now, inside the parent's wait state.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(Handle parent) noexcept {
    auto& p = h_.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    p.startingInline = true;
    h_.resume();
    p.startingInline = false;
    return !h_.done();  // false: the child already ended, the parent goes on at once
  }
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, nullptr}; }
inline detail::WaitAwaiter WaitSeconds(double s) { return {WaitKind::GameSeconds, s, nullptr}; }
inline detail::WaitAwaiter WaitRealSeconds(double s) { return {WaitKind::RealSeconds, s, nullptr}; }
inline detail::WaitAwaiter WaitEndOfFrame() { return {WaitKind::EndOfFrame, 0, nullptr}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline detail::WaitAwaiter WaitWhile(std::function<bool()> p) { return {WaitKind::While, 0, std::move(p)}; }

struct RoutineEntry;

// Names a running routine; it reads as not running once the routine ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry_(std::move(e)) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  std::shared_ptr<RoutineEntry> entry() const { return entry_.lock(); }
  void reset() { entry_.reset(); }

 private:
  std::weak_ptr<RoutineEntry> entry_;
};

// The world's list of running routines.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineHandle Start(Routine r, const Object* owner);
  void Stop(const RoutineHandle& h);
  void StopAll(const Object* owner);
  void StopEverything();
  void RunFrameWaits();  // next-frame and predicate waits, then time waits
  void RunEndOfFrame();
  size_t count() const;

 private:
  void Resume(const std::shared_ptr<RoutineEntry>& e);
  void Finish(const std::shared_ptr<RoutineEntry>& e);
  std::vector<std::shared_ptr<RoutineEntry>> entries_;
};

}  // namespace by
