#include "platform/nav/nav_mesh_backend.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

NavBuild PlanBuild(const NavGeometry& g, const NavMeshSettings& s) {
  NavBuild b;
  if (g.vertices.empty()) return b;
  b.min = Vec3(std::numeric_limits<float>::max());
  b.max = Vec3(std::numeric_limits<float>::lowest());
  for (size_t i = 0; i + 2 < g.vertices.size(); i += 3)
    for (int axis = 0; axis < 3; ++axis) {
      b.min[axis] = std::min(b.min[axis], g.vertices[i + axis]);
      b.max[axis] = std::max(b.max[axis], g.vertices[i + axis]);
    }
  b.max.y += s.agentHeight;
  // Cells as Recast counts them (rcCalcGridSize), then whole tiles.
  const int cellsX = static_cast<int>((b.max.x - b.min.x) / s.cellSize + 0.5f);
  const int cellsZ = static_cast<int>((b.max.z - b.min.z) / s.cellSize + 0.5f);
  b.tilesX = (cellsX + s.tileSize - 1) / s.tileSize;
  b.tilesZ = (cellsZ + s.tileSize - 1) / s.tileSize;
  return b;
}

}  // namespace by
