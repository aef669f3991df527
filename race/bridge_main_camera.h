#pragma once
// The race camera keeps the player's whole stack in view: it follows and looks at a group of two guide
// points on the player, a lower one that sinks a little as the stack grows past `baseSize` and an upper
// one at the top of the stack. Both glide to their places whenever the stack changes.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class BackPackController;
class CameraTargetGroup;
class VirtualCamera;

class BridgeMainCamera : public Behaviour {
 public:
  static constexpr float kSmoothTime = 1;      // seconds the points take to settle
  static constexpr float kSettled = 0.01f;     // metres from their places where they stop
  static constexpr float kSinkPerMetre = 0.3f;  // the lower point's drop per metre of stack over baseSize

  float baseSize = 8;    // the lower point's framing radius; stacks up to this height do not lower it
  float maxHeight = 40;  // the tallest stack framed

  template <class D> static void Describe(D& d) {
    d("baseSize", &BridgeMainCamera::baseSize);
    d("maxHeight", &BridgeMainCamera::maxHeight);
  }

  // The upper point's local height; 0 without it.
  float CurrentHeight() const;
  // The camera stays where it is: the points stop and leave the player.
  void StopAndDetach();
  GameObject* PointUp() const { return groupPointUp_.get(); }
  GameObject* PointDown() const { return groupPointDown_.get(); }

 protected:
  void Start() override;

 private:
  float StackHeight() const;
  void Reposition();
  Routine Approach(Vec3 down, Vec3 up);

  Ref<VirtualCamera> cam_;
  Ref<BackPackController> backPack_;
  Ref<GameObject> group_;
  Ref<GameObject> groupPointUp_;
  Ref<GameObject> groupPointDown_;
  Vec3 velocityDown_{0};
  Vec3 velocityUp_{0};
  RoutineHandle approach_;
  Subscription added_, removed_;
};

}  // namespace by
