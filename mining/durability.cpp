/*
 * Stores the value unclamped, before the event, so listeners already read the new one.
 */
#include "mining/durability.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(Durability);

void Durability::SetCurrentDurability(int value) {
  if (value == currentDurability_) return;
  currentDurability_ = value;
  OnChangeDurability.SafeInvoke(value);
}

}  // namespace by
