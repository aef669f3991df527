#pragma once
// Several weighted points that cameras treat as one target: their weighted centre, and a bounding
// sphere that grows with each member's radius.
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

class CameraTargetGroup : public Behaviour {
 public:
  struct Target {
    Ref<GameObject> target;
    float weight = 1;
    float radius = 1;
    template <class D> static void Describe(D& d) {
      d("target", &Target::target);
      d("weight", &Target::weight);
      d("radius", &Target::radius);
    }
  };
  std::vector<Target> targets;

  template <class D> static void Describe(D& d) { d("targets", &CameraTargetGroup::targets); }

  void AddMember(GameObject* target, float weight, float radius);
  void RemoveMember(GameObject* target);
  // Without a live member of positive weight, both are the group's own position and 0.
  Vec3 Center() const;
  float BoundingRadius() const;
};

// Where a camera aims at an object: its group's centre when it carries one, else its position.
Vec3 TargetPoint(GameObject& target);

}  // namespace by
