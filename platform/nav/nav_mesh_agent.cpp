/*
 * Turns a destination into a list of corners and walks the object along them frame by frame. A
 * path search clears the walking state first, so a failed one leaves no corners, which Update
 * reads as standing still. The mesh version noted at a search is compared in Update, and a
 * difference starts a new search. Update then moves the object itself or, when only steering,
 * passes corners already reached and measures how the object was moved.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <cmath>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh.h"

namespace by {
BY_COMPONENT(NavMeshAgent);

namespace {

// A steered agent lands only as near its corners as its mover brings it.
constexpr float kSteeredReach = 0.1f;
constexpr float kMovedReach = 0.001f;

float Flat(Vec3 a, Vec3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

std::string Where(Vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

}  // namespace

void NavMeshAgent::OnEnable() { World::Get().Module<NavMeshWorld>().AgentCame(); }

void NavMeshAgent::OnDisable() {
  if (auto* nav = World::Get().FindModule<NavMeshWorld>()) nav->AgentLeft();
  velocity_ = Vec3(0);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  destination_ = target;
  wantsDestination_ = true;
  return FindPath();
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  next_ = 0;
  wantsDestination_ = false;
  arrived_ = false;
  velocity_ = Vec3(0);
}

bool NavMeshAgent::Warp(Vec3 p, float maxDistance) {
  auto at = World::Get().Module<NavMeshWorld>().SamplePosition(p, maxDistance);
  if (!at) return false;
  transform().SetPosition(*at);
  corners_.clear();
  if (wantsDestination_) FindPath();
  return true;
}

bool NavMeshAgent::FindPath() {
  auto& nav = World::Get().Module<NavMeshWorld>();
  // Noted before the early returns, so a failed search is tried again when the version changes,
  // not every frame.
  meshVersion_ = nav.version();
  corners_.clear();
  next_ = 0;
  arrived_ = false;
  velocity_ = Vec3(0);
  // A level without a walkable area has said so once for every walker.
  if (!nav.hasWalkableArea()) return false;
  if (!nav.OnMesh(Position())) {
    Fail("NavMeshAgent '" + name() + "' at " + Where(Position()) +
         " is off the navigation mesh and stands still");
    return false;
  }
  NavMeshPath path;
  if (!nav.CalculatePath(Position(), destination_, path)) {
    Fail("NavMeshAgent '" + name() + "' can't reach " + Where(destination_) + " and stands still");
    return false;
  }
  corners_ = std::move(path.corners);
  // Corner 0 is the mesh point at the start, so the walk heads for corner 1 when there is one.
  next_ = corners_.size() > 1 ? 1 : 0;
  reported_ = false;
  return true;
}

void NavMeshAgent::Fail(const std::string& why) {
  if (!reported_) Log::Error(why);
  reported_ = true;
}

Vec3 NavMeshAgent::desiredVelocity() const {
  if (corners_.empty() || arrived_) return Vec3(0);
  Vec3 d = corners_[next_] - Position();
  d.y = 0;
  float len = std::hypot(d.x, d.z);
  // Only the flat direction counts; practically on the corner there is none, and dividing by its
  // length would blow up.
  return len > 1e-5f ? d * (speed / len) : Vec3(0);
}

float NavMeshAgent::remainingDistance() const {
  if (corners_.empty()) return 0;
  float sum = Flat(Position(), corners_[next_]);
  for (size_t i = next_ + 1; i < corners_.size(); ++i) sum += Flat(corners_[i - 1], corners_[i]);
  return sum;
}

void NavMeshAgent::Update() {
  auto* nav = World::Get().FindModule<NavMeshWorld>();
  if (wantsDestination_ && nav && nav->version() != meshVersion_) FindPath();
  if (corners_.empty() || arrived_) {
    velocity_ = Vec3(0);
    return;
  }
  Follow(Time::deltaTime());
}

void NavMeshAgent::Follow(float dt) {
  const Vec3 from = Position();
  const float reach = updatePosition ? kMovedReach : kSteeredReach;
  if (!updatePosition) {
    while (next_ + 1 < corners_.size() && Flat(from, corners_[next_]) < reach) ++next_;
    velocity_ = dt > 0 ? (from - lastPosition_) / dt : Vec3(0);
    lastPosition_ = from;
    arrived_ = remainingDistance() <= stoppingDistance + reach;
    return;
  }
  // Cut short so that the walk ends at the stopping distance: with 1.2 left, stopping at 1 and a
  // full step of 0.35, it goes 0.2. Already inside that distance, the step is not positive and the
  // loop is skipped.
  float step = std::min(speed * dt, remainingDistance() - stoppingDistance);
  Vec3 at = from;
  while (step > 0 && next_ < corners_.size()) {
    const Vec3 corner = corners_[next_];
    const float d = Flat(at, corner);
    // What a corner leaves of the step carries on round it: of 0.35 with the corner 0.1 away, 0.25
    // goes towards the next.
    if (d <= step) {
      at = corner;
      step -= d;
      if (next_ + 1 == corners_.size()) break;
      ++next_;
    } else {
      // The flat fraction scales the height too, so the agent climbs evenly between corners.
      at += (corner - at) * (step / d);
      step = 0;
    }
  }
  transform().SetPosition(at);
  velocity_ = dt > 0 ? (at - from) / dt : Vec3(0);
  arrived_ = remainingDistance() <= stoppingDistance + reach;
}

}  // namespace by
