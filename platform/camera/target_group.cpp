/*
 * Reduces a list of weighted objects to one centre and radius. Both skip members that are gone or
 * have no positive weight, and the radius is measured from the weighted centre.
 */
#include "platform/camera/target_group.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by {

void CameraTargetGroup::AddMember(GameObject* target, float weight, float radius) {
  if (!target) return;
  // Adding an object again replaces its entry, so its weight is not counted twice.
  RemoveMember(target);
  targets.push_back(Target{target, weight, radius});
}

void CameraTargetGroup::RemoveMember(GameObject* target) {
  std::erase_if(targets, [&](const Target& t) { return t.target == target; });
}

Vec3 CameraTargetGroup::Center() const {
  Vec3 sum{0};
  float weights = 0;
  for (auto& t : targets) {
    if (!t.target || t.weight <= 0) continue;
    // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
    sum += t.target->transform().position() * t.weight;
    weights += t.weight;
  }
  return weights > 0 ? sum / weights : transform().position();
}

float CameraTargetGroup::BoundingRadius() const {
  Vec3 c = Center();
  float r = 0;
  for (auto& t : targets)
    if (t.target && t.weight > 0) r = std::max(r, glm::length(t.target->transform().position() - c) + t.radius);
  return r;
}

Vec3 TargetPoint(GameObject& target) {
  if (auto* g = target.GetComponent<CameraTargetGroup>()) return g->Center();
  return target.transform().position();
}

BY_COMPONENT(CameraTargetGroup);

}  // namespace by
