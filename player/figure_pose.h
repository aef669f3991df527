#pragma once
// Poses a box figure's limbs from its animator, after the animator moved on: legs and arms swing with the
// walk cycle; in the "Mine" state the working arm chops once per state loop (the state lasts one mining
// hit, so the blow lands with the hit); in the "Attack" state it strikes once. Each limb object sits at
// its shoulder or hip and turns about its local x axis (negative raises it forwards).
#include "platform/core/behaviour.h"

namespace by {

class Animator;

class FigurePose : public Behaviour {
 public:
  static constexpr const char* kMineState = "Mine";
  static constexpr const char* kAttackState = "Attack";

  Ref<Animator> animator;
  Ref<GameObject> leftArm, rightArm, leftLeg, rightLeg;  // rightArm holds the tools
  float walkSwing = 35;      // degrees each way at full stride
  float fullSwingSpeed = 3;  // speed at which the stride swings fully

  template <class D> static void Describe(D& d) {
    d("animator", &FigurePose::animator);
    d("leftArm", &FigurePose::leftArm);
    d("rightArm", &FigurePose::rightArm);
    d("leftLeg", &FigurePose::leftLeg);
    d("rightLeg", &FigurePose::rightLeg);
    d("walkSwing", &FigurePose::walkSwing);
    d("fullSwingSpeed", &FigurePose::fullSwingSpeed);
  }

  // The working arm's angle at a point of one blow (0 ... 1): raised slowly, brought down fast, and
  // down at the end, when the hit lands.
  static float BlowAngle(float phase);

 protected:
  void LateUpdate() override;
};

}  // namespace by
