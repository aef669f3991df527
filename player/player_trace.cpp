/*
 * A late system compares the player's position with the last reported one and writes a trace event
 * when the gap is large enough.
 */
#include "player/player_trace.h"

#include <cmath>

#include "core/user_unit.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"

namespace by {

PlayerTrace::PlayerTrace(World& world) {
  // The system captures this object's address, so the object must stay in place for as long as the
  // world runs it.
  world.AddSystem(Phase::LateUpdate, [this] { Look(); });
}

void PlayerTrace::Look() {
  if (!Trace::Enabled() || Time::unscaledTime() < nextLook_) return;
  nextLook_ = Time::unscaledTime() + kPeriod;
  World& world = World::Get();
  if (world.activeSceneId() != sceneId_) {
    sceneId_ = world.activeSceneId();
    reported_.reset();  // another level, another character
  }
  const UserUnit* player = world.FindObjectOfType<UserUnit>();
  if (!player) return;
  Vec3 p = player->transform().position();
  // The first sighting only sets the starting point and writes nothing.
  if (!reported_) {
    reported_ = p;
    return;
  }
  // Measured from the last report, not the last look, so slow steps add up: 0.1 m per look reports
  // on the third.
  if (SqrDistance(p, *reported_) < kStep * kStep) return;
  reported_ = p;
  auto cm = [](float v) { return std::round(v * 100.0f) / 100.0f; };
  Trace::Event("player_moved", {{"scene", world.activeSceneName()}, {"x", cm(p.x)}, {"y", cm(p.y)}, {"z", cm(p.z)}});
}

}  // namespace by
