/*
 * Adds the event's name and the active scene to the caller's fields and traces them, but only
 * while tracing is on.
 */
#include "quests/tutorial_trace.h"

#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace by {

void TraceTutorial(const std::string& what, nlohmann::json fields) {
  if (!Trace::Enabled()) return;
  fields["what"] = what;
  fields["scene"] = World::Get().activeSceneName();
  Trace::Event("tutorial", std::move(fields));
}

}  // namespace by
