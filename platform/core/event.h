#pragma once
// Multicast callbacks. Raising "safely" follows the game's rule: a listener that throws a std::exception is
// logged as "SafeInfoke Exception: <text>" and the listeners after it are skipped; anything else passes.
// Listeners may subscribe and unsubscribe while the event is raised; one owned by a destroyed object is
// never called.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace by {

void LogSafeInvokeException(const std::exception& e);

namespace detail {
struct SlotBase {
  bool active = true;
  bool hasOwner = false;
  std::weak_ptr<char> owner;
  bool live() const { return active && !(hasOwner && owner.expired()); }
};
}  // namespace detail

// Names one subscription; Unsubscribe ends it (also after the event is gone).
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::SlotBase> s) : slot_(std::move(s)) {}
  void Unsubscribe() {
    if (slot_) slot_->active = false;
    slot_.reset();
  }
  bool active() const { return slot_ && slot_->live(); }

 private:
  std::shared_ptr<detail::SlotBase> slot_;
};

template <class... A>
class Event {
 public:
  using Fn = std::function<void(A...)>;

  Subscription Subscribe(Fn f) { return Add(std::move(f), nullptr); }
  // The subscription ends when `owner` is destroyed.
  Subscription Subscribe(const Object* owner, Fn f) { return Add(std::move(f), owner); }
  void Clear() { slots_.clear(); }
  bool empty() const {
    return std::none_of(slots_.begin(), slots_.end(), [](auto& s) { return s->live(); });
  }
  size_t count() const {
    return std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s->live(); });
  }

  // Exceptions propagate.
  void Invoke(A... args) const {
    auto copy = slots_;
    for (auto& s : copy)
      if (s->live()) s->fn(args...);
  }

  void SafeInvoke(A... args) const {
    auto copy = slots_;
    try {
      for (auto& s : copy)
        if (s->live()) s->fn(args...);
    } catch (const std::exception& e) {
      LogSafeInvokeException(e);
    }
  }

 private:
  struct Slot : detail::SlotBase {
    Fn fn;
  };
  Subscription Add(Fn f, const Object* owner) {
    Prune();
    auto s = std::make_shared<Slot>();
    s->fn = std::move(f);
    if (owner) {
      s->hasOwner = true;
      s->owner = owner->LifeToken();
    }
    slots_.push_back(s);
    return Subscription(s);
  }
  void Prune() {
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](auto& s) { return !s->live(); }), slots_.end());
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};

// A single callback raised safely; nothing when it is empty.
template <class... A>
void SafeInvoke(const std::function<void(A...)>& f, A... args) {
  if (!f) return;
  try {
    f(args...);
  } catch (const std::exception& e) {
    LogSafeInvokeException(e);
  }
}

}  // namespace by
