/*
 * Moves a test walker through its queued points in the order given, one frame's step at a time,
 * and fills or counts the records that tests read for sounds and durability.
 */
#include "test_units.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"

namespace by::test {

BY_COMPONENT(ScriptedWalker);
BY_COMPONENT(TestLevel);
BY_COMPONENT(SoundLog);
BY_COMPONENT(TestDurability);

int SoundLog::Count(const std::string& sound) const {
  return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

void TestDurability::SetCurrentDurability(int value) {
  if (value == current) return;
  current = value;
  changes.push_back(value);
}

void ScriptedWalker::Update() {
  if (targets_.empty()) return;
  Vec3 to = targets_.front() - transform().position();
  to.y = 0;
  float step = speed * Time::deltaTime();
  float left = std::sqrt(SqrMagnitude(to));
  // The last step is cut to what is left, and taking `to` whole avoids dividing by zero when the
  // walker already stands on the point.
  Vec3 motion = left <= step ? to : to * (step / left);
  if (auto* mover = GetComponent<CharacterController>())
    mover->Move(motion);
  else
    transform().Translate(motion);
  // `left` was measured before the move, so the point is dropped even if the mover was stopped
  // short.
  if (left <= step) targets_.erase(targets_.begin());
}

}  // namespace by::test
