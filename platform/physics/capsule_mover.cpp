#include "platform/physics/capsule_mover.h"

#include <algorithm>

namespace by {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationRounds = 4;
constexpr float kMinMove = 1e-6f;

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, const PhysicsWorld::Filter& filter, const MoverSettings& settings)
    : world_(world), filter_(filter), settings_(settings) {}

MoverResult CapsuleMover::Move(const geom::Capsule& start, Vec3 motion, bool wasGrounded) {
  start_ = start;
  state_ = {};
  Depenetrate();
  Vec3 side{motion.x, 0, motion.z};
  float step = wasGrounded && glm::length(side) > kMinMove ? std::max(settings_.stepOffset, 0.0f) : 0.0f;
  MoverResult before = state_;
  Passes(motion, step);
  // A step that ends above the start without ground under it was a climb up a steep face: walk instead.
  if (step > 0 && !state_.grounded && state_.displacement.y > before.displacement.y + kMinMove) {
    state_ = before;
    Passes(motion, 0);
  }
  if (!state_.grounded && motion.y <= 0) state_.grounded = ProbeGround();
  if (state_.grounded) state_.flags |= kCollidedBelow;
  return state_;
}

void CapsuleMover::Passes(Vec3 motion, float step) {
  geom::Capsule c = Current();
  stepBase_ = std::min(c.a.y, c.b.y) - c.radius;
  stepping_ = step > 0;
  float rise = std::max(motion.y, 0.0f);
  float lifted = Lift(rise + step);
  float stepped = std::max(0.0f, lifted - rise);
  Slide({motion.x, 0, motion.z}, Pass::Side);
  Slide({0, -(stepped + std::max(-motion.y, 0.0f)), 0}, Pass::Down);
}

geom::Capsule CapsuleMover::Current() const {
  Vec3 d = state_.displacement;
  return {start_.a + d, start_.b + d, start_.radius};
}

bool CapsuleMover::Walkable(Vec3 n) const {
  return n.y >= std::cos(settings_.slopeLimit * kDeg2Rad) - 1e-4f;
}

// Landing from a step on the edge of something higher than the feet were, by no more than the step
// height: the face it is the edge of decides, so that the rounded bottom can go up onto it.
bool CapsuleMover::StandsOn(const geom::CastHit& hit) const {
  if (Walkable(hit.normal)) return true;
  float rise = hit.point.y - stepBase_;
  return stepping_ && rise > settings_.skin && rise <= settings_.stepOffset + settings_.skin && Walkable(hit.face);
}

// Pushes the capsule out of solids that moved into it or that it was placed in.
void CapsuleMover::Depenetrate() {
  for (int round = 0; round < kDepenetrationRounds; ++round) {
    bool pushed = false;
    world_.ForEachOverlap(geom::Shape::Of(Current()), filter_, [&](Collider&, const geom::Shape& s) {
      if (auto p = geom::Penetrate(Current(), s)) {
        state_.displacement += p->normal * (p->depth + settings_.skin);
        pushed = true;
      }
    });
    if (!pushed) return;
  }
}

float CapsuleMover::Lift(float distance) {
  if (distance <= kMinMove) return 0;
  Vec3 motion = kUp * distance;
  auto hit = world_.Cast(Current(), motion, settings_.skin, filter_);
  float moved = hit ? distance * hit->cast.distance : distance;
  state_.displacement += kUp * moved;
  if (hit) Record(*hit);
  return moved;
}

void CapsuleMover::Slide(Vec3 motion, Pass pass) {
  Vec3 remaining = motion;
  Vec3 previous{0};
  for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
    auto hit = world_.Cast(Current(), remaining, settings_.skin, filter_);
    if (!hit) {
      state_.displacement += remaining;
      return;
    }
    state_.displacement += remaining * hit->cast.distance;
    Record(*hit);
    Vec3 n = hit->cast.normal;
    if (pass == Pass::Down && StandsOn(hit->cast)) {
      state_.grounded = true;
      return;
    }
    // Walls and steep slopes turn a walk aside but never lift it.
    Vec3 flat{n.x, 0, n.z};
    if (pass == Pass::Side && !Walkable(n) && glm::length(flat) > 1e-4f) n = glm::normalize(flat);
    Vec3 rest = remaining * (1 - hit->cast.distance);
    rest -= n * std::min(glm::dot(rest, n), 0.0f);
    // Into a corner of two surfaces: follow their crease.
    if (glm::dot(rest, previous) < 0) {
      Vec3 crease = glm::cross(previous, n);
      rest = glm::length(crease) > 1e-6f ? glm::normalize(crease) * glm::dot(rest, glm::normalize(crease)) : Vec3(0);
    }
    previous = n;
    remaining = rest;
  }
}

bool CapsuleMover::ProbeGround() {
  auto hit = world_.Cast(Current(), -kUp * (2 * settings_.skin + kMinMove), settings_.skin, filter_);
  return hit && Walkable(hit->cast.normal);
}

void CapsuleMover::Record(const PhysicsWorld::Hit& hit) {
  geom::Capsule c = Current();
  float low = std::min(c.a.y, c.b.y), high = std::max(c.a.y, c.b.y);
  const Vec3& p = hit.cast.point;
  state_.flags |= p.y < low ? kCollidedBelow : p.y > high ? kCollidedAbove : kCollidedSides;
  state_.contacts.push_back({hit.collider, p, hit.cast.normal, glm::length(state_.displacement)});
}

}  // namespace by
