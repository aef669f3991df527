// The browser back end: the page loads the WebAssembly build of Recast and Detour (@recast-navigation,
// web/navigation.js) before the game starts, and these calls hand it the level's triangles and ask it the
// same questions the native back end answers.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/core/log.h"
#include "platform/nav/nav_mesh_backend.h"

// clang-format off
EM_JS(int, by_nav_available, (), { return globalThis.BlockyardNavigation ? 1 : 0; });

// Pointers count bytes while HEAPF32 and HEAP32 count 4-byte elements, hence the shifts by 2.
// Array.from copies the triangles, so the page gets plain arrays and no view into the module's
// memory. The 18 plan values are read by position and must keep the order in which Build fills
// them.
EM_JS(int, by_nav_build, (const float* vertices, int vertexCount, const int* triangles, int triangleCount,
                          const float* plan), {
  const p = HEAPF32.subarray(plan >> 2, (plan >> 2) + 18);
  const positions = Array.from(HEAPF32.subarray(vertices >> 2, (vertices >> 2) + vertexCount * 3));
  const indices = Array.from(HEAP32.subarray(triangles >> 2, (triangles >> 2) + triangleCount * 3));
  return globalThis.BlockyardNavigation.build(positions, indices, {
    minX: p[0], minY: p[1], minZ: p[2], maxX: p[3], maxY: p[4], maxZ: p[5],
    cellSize: p[6], cellHeight: p[7], tileSize: p[8], maxSlope: p[9], walkableHeight: p[10],
    walkableClimb: p[11], walkableRadius: p[12], maxSimplificationError: p[13], expectedLayersPerTile: p[14],
    maxObstacles: p[15], tiles: p[16], maxQueryNodes: p[17],
  }) ? 1 : 0;
});

// The `| 0` makes the result a signed 32-bit integer, and a missing value becomes 0, the id for a
// box that was not added.
EM_JS(int, by_nav_add_box, (float x, float y, float z, float hx, float hy, float hz, float yaw), {
  return globalThis.BlockyardNavigation.addBox(x, y, z, hx, hy, hz, yaw) | 0;
});

// Undoes the signed passage of the id: 0x80000001 arrives as -2147483647, and `>>> 0` makes it
// 2147483649 again.
EM_JS(void, by_nav_remove, (int ref), { globalThis.BlockyardNavigation.remove(ref >>> 0); });

EM_JS(int, by_nav_update, (), { return globalThis.BlockyardNavigation.update() ? 1 : 0; });

// Writes three floats to `out` only when a point was found; after a 0 the caller must not read
// them.
EM_JS(int, by_nav_nearest, (float x, float y, float z, float hx, float hy, float hz, float* out), {
  const p = globalThis.BlockyardNavigation.nearest(x, y, z, hx, hy, hz);
  if (!p) return 0;
  HEAPF32.set(p, out >> 2);
  return 1;
});

// The number of corners written (0: no path); *complete is set when the path reaches the goal's polygon.
EM_JS(int, by_nav_path, (float fx, float fy, float fz, float tx, float ty, float tz, float hx, float hy, float hz,
                         float* out, int maxCorners, int* complete), {
  const r = globalThis.BlockyardNavigation.path(fx, fy, fz, tx, ty, tz, hx, hy, hz);
  if (!r) return 0;
  const n = Math.min(r.corners.length / 3, maxCorners);
  HEAPF32.set(r.corners.slice(0, n * 3), out >> 2);
  HEAP32[complete >> 2] = r.complete ? 1 : 0;
  return n;
});
// clang-format on

namespace by {
namespace {

// Holds no mesh itself, only whether the page has built one. Without it every query comes back
// empty and obstacle calls do nothing.
class BrowserBackend final : public NavMeshBackend {
 public:
  bool Build(const NavGeometry& geometry, const NavMeshSettings& s) override {
    // Cleared first, so that each early return below leaves the back end answering as if it had no
    // mesh, even after an earlier good build.
    built_ = false;
    if (!by_nav_available()) {
      Log::Error("Navigation is not available: the page did not load Recast");
      return false;
    }
    if (geometry.empty()) return false;
    const NavBuild b = PlanBuild(geometry, s);
    // Same order as the reads in by_nav_build. Whole numbers travel as floats, which hold them
    // exactly up to 2^24.
    const float plan[18] = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z,
                            s.cellSize, s.cellHeight, float(s.tileSize), s.agentMaxSlope,
                            float(s.walkableHeight()), float(s.walkableClimb()), float(s.walkableRadius()),
                            NavBuild::kMaxSimplificationError, float(NavBuild::kExpectedLayersPerTile),
                            float(s.maxObstacles), float(b.maxTiles()), float(NavBuild::kMaxQueryNodes)};
    // The page wants counts of vertices and triangles, not of array elements: one box has 24
    // floats and 36 indices, so 8 and 12.
    built_ = by_nav_build(geometry.vertices.data(), int(geometry.vertices.size() / 3), geometry.triangles.data(),
                          int(geometry.triangles.size() / 3), plan) != 0;
    return built_;
  }

  uint32_t AddBoxObstacle(Vec3 c, Vec3 h, float yaw) override {
    if (!built_) return 0;
    return static_cast<uint32_t>(by_nav_add_box(c.x, c.y, c.z, h.x, h.y, h.z, yaw));
  }

  void RemoveObstacle(uint32_t id) override {
    if (built_ && id) by_nav_remove(static_cast<int>(id));
  }

  // The page is asked only once a mesh is built; before that nothing can have changed.
  bool Update() override { return built_ && by_nav_update() != 0; }

  std::optional<Vec3> Nearest(Vec3 p, Vec3 h) const override {
    float out[3];
    if (!built_ || !by_nav_nearest(p.x, p.y, p.z, h.x, h.y, h.z, out)) return std::nullopt;
    return Vec3(out[0], out[1], out[2]);
  }

  NavPathResult Path(Vec3 from, Vec3 to, Vec3 h) const override {
    NavPathResult result;
    if (!built_) return result;
    // Static to keep its 768 floats off the stack. The next call overwrites them, so the corners
    // are copied into the result before returning.
    static float corners[NavBuild::kMaxPathPolys * 3];
    int complete = 0;
    const int n = by_nav_path(from.x, from.y, from.z, to.x, to.y, to.z, h.x, h.y, h.z, corners,
                              NavBuild::kMaxPathPolys, &complete);
    for (int i = 0; i < n; ++i) result.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    // With no corners the status stays Invalid, and `complete` counts only when a path was
    // written.
    if (n > 0) result.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return result;
  }

 private:
  bool built_ = false;
};

}  // namespace

std::unique_ptr<NavMeshBackend> MakeNavMeshBackend() { return std::make_unique<BrowserBackend>(); }

}  // namespace by
#endif
