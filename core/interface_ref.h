#pragma once
// A checked handle to a component known by an interface it implements: reads as null once the component's
// object is destroyed, like Ref.
#include "platform/core/game_object.h"

namespace by {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(I* i) : iface_(i), component_(dynamic_cast<Component*>(i)) {}

  I* get() const { return component_ ? iface_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* iface_ = nullptr;
  Ref<Component> component_;
};

}  // namespace by
