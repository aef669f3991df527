#pragma once
// Turns "go there" into a joystick direction, and steps aside when the character stops getting closer
// (a tree or a wall in the way).
#include "platform/core/math.h"

namespace by {

class Steering {
 public:
  static constexpr float kArrived = 0.35f;  // metres from the goal on the ground plane

  // The joystick direction for this frame; zero once arrived.
  Vec2 Towards(Vec3 from, Vec3 goal, double now);
  void Reset();

 private:
  double checkAt_ = -1;
  float bestDistance_ = 0;
  double sideUntil_ = -1;
  float side_ = 1;
};

}  // namespace by
