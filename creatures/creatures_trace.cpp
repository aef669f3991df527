/*
 * Sends creature events to the trace, one function for each kind of event, with the active scene's
 * name added to the caller's values. Each function tests whether tracing is on before it builds
 * the field list, so a disabled trace costs one check and no strings.
 */
#include "creatures/creatures_trace.h"

#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace by::creatures_trace {

namespace {
// Read anew for each event, so events after a scene change carry the new name.
std::string Scene() { return World::Get().activeSceneName(); }
}  // namespace

void ZombieWave(int wave, int spawned, int active) {
  if (!Trace::Enabled()) return;
  Trace::Event("zombie_wave", {{"scene", Scene()}, {"wave", wave}, {"spawned", spawned}, {"active", active}});
}

void ZombieKilled(const std::string& zombie, int dropped, int reward) {
  if (!Trace::Enabled()) return;
  Trace::Event("zombie_killed", {{"scene", Scene()}, {"zombie", zombie}, {"dropped", dropped}, {"reward", reward}});
}

void ZombieEscaped(const std::string& zombie, int loot) {
  if (!Trace::Enabled()) return;
  Trace::Event("zombie_escaped", {{"scene", Scene()}, {"zombie", zombie}, {"loot", loot}});
}

void MerchantPaid(int reward, int lineValue, int fullLineValue) {
  if (!Trace::Enabled()) return;
  Trace::Event("merchant_paid",
               {{"scene", Scene()}, {"reward", reward}, {"line", lineValue}, {"fullLine", fullLineValue}});
}

}  // namespace by::creatures_trace
