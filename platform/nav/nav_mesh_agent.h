#pragma once
// A walker on the navigation mesh. SetDestination finds a corner path to the goal and the agent follows it
// at `speed`, stopping `stoppingDistance` short of the goal; when the carving changes under it, it finds
// its path again. With `updatePosition` off the agent only steers: something else (a character mover fed
// with `desiredVelocity`) moves the object, and the agent follows the path from wherever that put it.
// An agent off the mesh, a goal off the mesh or out of reach: one log line (until a destination is
// reached again), no path, and the agent stands still.
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  bool updatePosition = true;

  template <class D> static void Describe(D& d) {
    d("speed", &NavMeshAgent::speed);
    d("stoppingDistance", &NavMeshAgent::stoppingDistance);
    d("updatePosition", &NavMeshAgent::updatePosition);
  }

  // True when a complete path to `target` was found; otherwise the agent drops its path and stands.
  bool SetDestination(Vec3 target);
  // Stops and forgets the destination.
  void ResetPath();
  // Puts the agent on the mesh point nearest `p` (within `maxDistance`); false, and it stays, when none.
  bool Warp(Vec3 p, float maxDistance = 1);

  bool hasPath() const { return !corners_.empty(); }
  Vec3 destination() const { return destination_; }
  // It had a path and stands within the stopping distance of its end.
  bool arrived() const { return arrived_; }
  // How it moved in the last frame, in units per second.
  Vec3 velocity() const { return velocity_; }
  // Where it wants to go now at `speed`: towards the next corner; zero without a path or once arrived.
  Vec3 desiredVelocity() const;
  // Along the rest of the path from where it stands; 0 without a path.
  float remainingDistance() const;
  const std::vector<Vec3>& corners() const { return corners_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool FindPath();
  void Fail(const std::string& why);
  Vec3 Position() const { return transform().position(); }
  void Follow(float dt);

  std::vector<Vec3> corners_;
  size_t next_ = 0;  // the corner it walks to
  Vec3 destination_{0};
  bool wantsDestination_ = false;
  bool arrived_ = false;
  bool reported_ = false;  // a failure was logged since the last success
  int meshVersion_ = 0;
  Vec3 velocity_{0};
  Vec3 lastPosition_{0};  // where a steered agent stood a frame ago
};

}  // namespace by
