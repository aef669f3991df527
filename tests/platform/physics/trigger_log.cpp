/*
 * Keeps one static list of trigger calls for the whole process; taking them swaps it empty, so
 * nothing is returned twice.
 */
#include "trigger_log.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by::test {

BY_COMPONENT_NAMED(TriggerLog, "PhysicsTestTriggerLog");

std::vector<std::string>& TriggerCalls() {
  static std::vector<std::string> calls;
  return calls;
}

std::vector<std::string> TakeTriggerCalls() {
  std::vector<std::string> out;
  out.swap(TriggerCalls());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace by::test
