#pragma once
// Colour identity of kinds: two kinds of the same type and colour stack as equal things.
#include "platform/core/registry.h"

namespace by {

struct ThingColor : Asset {
  template <class D> static void Describe(D&) {}
};

}  // namespace by
