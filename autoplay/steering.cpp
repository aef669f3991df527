/*
 * Heads straight for the goal on the x/z plane and about once a second compares the distance with
 * that of the last check; a gain under 0.3 metres turns the next 0.7 seconds into a sidestep, on
 * alternating sides.
 */
#include "autoplay/steering.h"

#include <cmath>

namespace by {
namespace {

constexpr double kCheckEvery = 1.0;  // seconds between progress checks
constexpr float kMinProgress = 0.3f;  // metres the character must gain in that time
constexpr double kSideStep = 0.7;   // seconds spent stepping aside

}  // namespace

void Steering::Reset() {
  checkAt_ = -1;
  sideUntil_ = -1;
}

Vec2 Steering::Towards(Vec3 from, Vec3 goal, double now) {
  Vec2 d(goal.x - from.x, goal.z - from.z);
  float distance = std::sqrt(d.x * d.x + d.y * d.y);
  if (distance < kArrived) {
    Reset();
    return Vec2(0);
  }
  Vec2 dir = d / distance;
  if (checkAt_ < 0) {
    checkAt_ = now + kCheckEvery;
    bestDistance_ = distance;
  } else if (now >= checkAt_) {
    if (bestDistance_ - distance < kMinProgress) {
      sideUntil_ = now + kSideStep;
      side_ = -side_;
    }
    // After a stall the next check waits 1.7 seconds, so a full second of straight walking follows
    // the sidestep.
    checkAt_ = now + kCheckEvery + (now < sideUntil_ ? kSideStep : 0);
    bestDistance_ = distance;
  }
  if (now < sideUntil_) return Vec2(-dir.y, dir.x) * side_ * 0.9f + dir * 0.3f;
  return dir;
}

}  // namespace by
