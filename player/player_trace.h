#pragma once
// The character's walk in the trace: where it stands, at most twice a second of real time and only after
// it moved, so that a run can be followed without a screen (the browser test drags a finger and reads it).
#include <optional>

#include "platform/core/math.h"

namespace by {

class World;

class PlayerTrace {
 public:
  static constexpr double kPeriod = 0.5;  // real seconds between looks
  static constexpr float kStep = 0.25f;   // metres moved before the next line

  explicit PlayerTrace(World& world);

 private:
  void Look();

  double nextLook_ = 0;
  int sceneId_ = -1;
  std::optional<Vec3> reported_;
};

}  // namespace by
