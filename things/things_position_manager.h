#pragma once
// Flies things from where they are to their cell in a new holder, one flight per thing, after every
// frame's updates. The destination follows a moving holder.
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "things/keyframe_curve.h"
#include "things/thing.h"

namespace by {

class ThingsPositionManager : public Behaviour {
 public:
  struct Task {
    ThingPtr Target;
    Ref<GameObject> NewOwner;  // none: the destination is in world space
    bool hasOwner = false;
    Vec3 LocalPosition{0};
    Vec3 LocalRotation{0};  // Euler degrees relative to the owner
    Quat localRotationQuat{kIdentity};  // the same, turned into a rotation once for every frame's blend
    Vec3 LocalScale{1};
    float FlyTime = 0.1f;
    bool PunchOnEnd = false;
    KeyframeCurve YCurve;
    float factor = 0;
    Vec3 startPosition{0};
    Quat startRotation{kIdentity};
    Vec3 startScale{1};
  };

  float defaultFlyTime = 0.5f;
  // Extra height over the straight path at each point of the flight.
  KeyframeCurve yCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
  std::vector<Task> tasks;

  template <class D> static void Describe(D& d) {
    d("defaultFlyTime", &ThingsPositionManager::defaultFlyTime);
    d("yCurve", &ThingsPositionManager::yCurve);
  }

  // Replaces any flight of the same thing. Flight time: the given one or the default, at least 0.1 s.
  void MoveToNewOwner(const ThingPtr& target, Transform* newOwner, Vec3 localPosition, Vec3 localRotation,
                      std::optional<Vec3> localScale = std::nullopt, std::optional<float> customFlyTime = std::nullopt,
                      bool punchOnEnd = false);
  bool Contains(const Thing* target) const;
  // Puts the thing at its place under `owner` at once, as a flight ends.
  static void Place(Thing& thing, Transform* owner, Vec3 localPosition, Vec3 localRotation, Vec3 localScale);
  // A flight through `manager`; without one (a scene that lacks it) the thing is placed at once.
  static void FlyOrPlace(ThingsPositionManager* manager, const ThingPtr& target, Transform* newOwner,
                         Vec3 localPosition, Vec3 localRotation, Vec3 localScale,
                         std::optional<float> customFlyTime = std::nullopt, bool punchOnEnd = false);

  void LateUpdate() override;

 private:
  static void Begin(Task& task);
  static void Advance(Task& task, float dt);
  static void Complete(Task& task);
  static Vec3 Destination(const Task& task);
  static Quat DestinationRotation(const Task& task);
};

}  // namespace by
