#pragma once
// A UI callback list: calls written in files (an object and the name of a method one of its components
// offers, see ComponentRegistry::Invoke) and listeners added by code.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/serialize.h"

namespace by {

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
  template <class D> static void Describe(D& d) {
    d("target", &PersistentCall::target);
    d("method", &PersistentCall::method);
  }
};

class UIEvent {
 public:
  std::vector<PersistentCall> calls;

  Subscription AddListener(std::function<void()> f) { return listeners_.Subscribe(std::move(f)); }
  // Ends with `owner`.
  Subscription AddListener(const Object* owner, std::function<void()> f) { return listeners_.Subscribe(owner, std::move(f)); }
  // Code listeners only; the calls from files stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  // File calls first, then code listeners; a call whose object is gone is skipped.
  void Invoke();

 private:
  Event<> listeners_;
};

// In files an event is the list of its calls: [{"target": "Panel", "method": "Close"}].
template <>
struct Codec<UIEvent> {
  static void Read(const json& j, UIEvent& e, ReadContext& ctx) { Codec<std::vector<PersistentCall>>::Read(j, e.calls, ctx); }
  static json Write(const UIEvent& e) { return Codec<std::vector<PersistentCall>>::Write(e.calls); }
};

}  // namespace by
