/*
 * Runs the calls set up in files by method name, then the code listeners.
 */
#include "platform/ui/ui_event.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"

namespace by {

void UIEvent::Invoke() {
  // Iterates a copy, so a called method may change the list.
  for (const auto& call : std::vector<PersistentCall>(calls)) {
    GameObject* target = call.target.get();
    if (!target) continue;
    if (!ComponentRegistry::Invoke(*target, call.method))
      Log::Error("UI event method not found: " + target->name + "." + call.method);
  }
  listeners_.SafeInvoke();
}

}  // namespace by
