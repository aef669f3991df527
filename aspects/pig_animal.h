#pragma once
// The pig that trots up to the player to offer a ride, and back home. It walks straight at its pace and
// checks every half second whether it is there.
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class PigAnimal : public Behaviour {
 public:
  enum class PigState { Idle = 0, MoveToPlayer = 1, ReturnToDirt = 2, Chill = 3 };

  Ref<Animator> selfAnimator;
  float speed = 3;
  float navmeshDelay = 0.5f;
  float offsetRadius = 0.5f;
  float sqrDistanceToIgnore = 4;
  float sqrDistanceToShowAds = 8;

  template <class D> static void Describe(D& d) {
    d("selfAnimator", &PigAnimal::selfAnimator);
    d("speed", &PigAnimal::speed, Range{0.1, 20});
    d("navmeshDelay", &PigAnimal::navmeshDelay, Range{0.05, 5});
    d("offsetRadius", &PigAnimal::offsetRadius, Range{0, 10});
    d("sqrDistanceToIgnore", &PigAnimal::sqrDistanceToIgnore, Range{0, 1000});
    d("sqrDistanceToShowAds", &PigAnimal::sqrDistanceToShowAds, Range{0, 1000});
  }

  Event<> OnArriveTarget;

  PigState State() const { return pigState; }
  void SetPigState(PigState state);
  void AskArriwePlayer(Transform& target);
  void AskReturnHome(Transform& home);

 protected:
  void Update() override;

 private:
  void Arm(PigState state, Transform& destination);
  void HeadFor(Vec3 to);
  float SqrDistanceTo(Vec3 point) const;

  PigState pigState = PigState::Idle;
  Ref<GameObject> destinationTarget;
  Vec3 goal{0};
  float nextCheck = 0;
  bool notifyOnArriwe = false;
};

}  // namespace by
