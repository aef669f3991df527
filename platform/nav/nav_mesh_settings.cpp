#include <cmath>

#include "platform/nav/nav_mesh_backend.h"

namespace by {
namespace {

// World units to voxels; a hair of slack so that 0.3 / 0.1 counts as the 3 it means.
constexpr float kSlack = 1e-4f;
int Up(float v) { return static_cast<int>(std::ceil(v - kSlack)); }
int Down(float v) { return static_cast<int>(std::floor(v + kSlack)); }

}  // namespace

int NavMeshSettings::walkableHeight() const { return Up(agentHeight / cellHeight); }
int NavMeshSettings::walkableClimb() const { return Down(agentMaxClimb / cellHeight); }
int NavMeshSettings::walkableRadius() const { return Up(agentRadius / cellSize); }

}  // namespace by
