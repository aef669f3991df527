#pragma once
// The navigation fixture level: a 24 x 24 floor (top at y 0), a wall along x = 0 from the south edge to
// z = 4 (the way round is north of it), a closed pen whose floor spans x 6 ... 8, z -8 ... -6, a loose
// crate (a rigid body) at (-6, 0, 6) and a trigger at (-6, 0, -6), neither of which blocks walking.
#include <fstream>
#include <sstream>
#include <string>

#include "harness/test_world.h"

namespace by::test {

inline std::string NavFixtureText() {
  std::ifstream in(std::string(BLOCKYARD_TEST_DIR) + "/nav/nav_fixture.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline constexpr float kWallEndZ = 4;

}  // namespace by::test
