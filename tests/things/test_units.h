#pragma once
// Test stand-ins for a steered character: walks its mover to scripted points and reports steering input
// while it walks, as the character's movement does.
#include <vector>

#include "platform/core/behaviour.h"
#include "things/movement_input.h"

namespace by::test {

class ScriptedWalker : public Behaviour, public IMovementInput {
 public:
  float speed = 3;
  template <class D> static void Describe(D& d) { d("speed", &ScriptedWalker::speed); }

  void WalkTo(Vec3 point) { targets_.push_back(point); }
  // Held joystick without moving (pushing against a wall).
  void Hold(bool held) { held_ = held; }
  bool Arrived() const { return targets_.empty(); }

  bool HasInput() const override { return held_ || !targets_.empty(); }
  void Update() override;

 private:
  std::vector<Vec3> targets_;
  bool held_ = false;
};

}  // namespace by::test
