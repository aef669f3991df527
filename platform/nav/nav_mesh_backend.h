#pragma once
// What the navigation layer asks of a Recast/Detour build: a tiled mesh over triangles, box obstacles
// carved into the tiles they cover, nearest points and corner paths. Two builds answer it: the native
// libraries (nav_mesh_recast.cpp) and, in the browser, the WebAssembly build of the same libraries that the
// page loads (nav_mesh_browser.cpp). Both are fed the same settings so that they agree.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace by {

// Cells and agents in world units; the back ends convert to voxels the same way. The walkers are the
// size of the player's character, a little slimmer, so that the gap of one mined column between two
// standing ones lets them through.
struct NavMeshSettings {
  float cellSize = 0.15f;
  float cellHeight = 0.1f;
  int tileSize = 48;  // cells along a tile's side
  float agentHeight = 1.8f;
  float agentRadius = 0.3f;
  float agentMaxClimb = 0.3f;
  float agentMaxSlope = 45;
  int maxObstacles = 4096;

  int walkableHeight() const;  // voxels
  int walkableClimb() const;
  int walkableRadius() const;
};

// Triangles of the level's solid surfaces, world space, counter-clockwise seen from above for floors.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each
  bool empty() const { return triangles.empty(); }
};

// What both back ends build from, worked out once so that they cannot drift apart: the mesh's bounds (the
// geometry's, with room for a walker above the highest surface) and its grid of tiles.
struct NavBuild {
  Vec3 min{0};
  Vec3 max{0};
  int tilesX = 0;
  int tilesZ = 0;
  static constexpr int kExpectedLayersPerTile = 4;
  static constexpr float kMaxSimplificationError = 1.3f;
  static constexpr int kMaxQueryNodes = 2048;
  static constexpr int kMaxPathPolys = 256;
  int maxTiles() const { return tilesX * tilesZ * kExpectedLayersPerTile; }
};
NavBuild PlanBuild(const NavGeometry& geometry, const NavMeshSettings& settings);

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPathResult {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;
};

class NavMeshBackend {
 public:
  virtual ~NavMeshBackend() = default;
  // Replaces the mesh (and forgets every obstacle); false when no tile has a walkable surface.
  virtual bool Build(const NavGeometry& geometry, const NavMeshSettings& settings) = 0;
  // An upright box, turned by `yaw` radians about the vertical; its id, or 0 when it cannot be added.
  // Carving happens at the next Update.
  virtual uint32_t AddBoxObstacle(Vec3 center, Vec3 halfExtents, float yaw) = 0;
  virtual void RemoveObstacle(uint32_t id) = 0;
  // Rebuilds the tiles that obstacles added or removed since the last call touch; true when any changed.
  virtual bool Update() = 0;
  // The nearest point of the mesh inside the box of `halfExtents` around `p`.
  virtual std::optional<Vec3> Nearest(Vec3 p, Vec3 halfExtents) const = 0;
  // Corners from the mesh point nearest `from` to the one nearest `to`, each looked for inside the box
  // of `halfExtents`; Partial when the goal's polygon cannot be reached (the corners end short of it).
  virtual NavPathResult Path(Vec3 from, Vec3 to, Vec3 halfExtents) const = 0;
};

std::unique_ptr<NavMeshBackend> MakeNavMeshBackend();

}  // namespace by
