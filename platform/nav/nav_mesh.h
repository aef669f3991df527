#pragma once
// The level's walkable mesh on Recast/Detour: built from the static solid colliders when a scene has
// loaded (when anything navigates there; otherwise at the first query), in tiles, with the carving
// obstacles cut out live — a carved obstacle that appears, moves or goes rebuilds only the tiles it covers.
//   auto hit = NavMesh::SamplePosition(p, 5);          // nearest walkable point within 5 units
//   NavMeshPath path; NavMesh::CalculatePath(a, b, path);  // corners from a to b
// Queries never fail loudly: a point off the mesh or a goal out of reach gives no point or no complete path.
#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/nav_mesh_backend.h"
#include "platform/physics/geometry.h"

namespace by {

class World;
class NavMeshObstacle;

struct NavMeshPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;  // from the start's mesh point to the goal's (or as near as it leads)
};

class NavMeshWorld {
 public:
  explicit NavMeshWorld(World& world);
  ~NavMeshWorld();

  // Builds the mesh anew from the world's static colliders and carves the obstacles in.
  void Build();
  // Replaces the settings and rebuilds.
  void SetSettings(const NavMeshSettings& s);
  const NavMeshSettings& settings() const { return settings_; }
  bool hasWalkableArea();
  // Grows with every build and every change of the carving; paths computed before may be stale.
  int version() const { return version_; }

  // The nearest walkable point no farther than `maxDistance` from `p`.
  std::optional<Vec3> SamplePosition(Vec3 p, float maxDistance);
  // A path between the mesh points at `from` and `to` (each within a short reach of the mesh); true when
  // it is complete.
  bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path);
  // How far from the mesh a point may lie and still count as on it.
  Vec3 reach() const;
  // The mesh point a point on the mesh stands on; none for a point off it.
  std::optional<Vec3> OnMesh(Vec3 p);

  // The frame's pass: follows obstacles that moved, resized, turned carving on or off, and carves.
  void Step();

  // ---- bookkeeping of obstacles and agents ----
  void Register(NavMeshObstacle& o);
  void Unregister(NavMeshObstacle& o);
  void AgentCame() { ++agents_; }
  void AgentLeft() { --agents_; }

 private:
  struct Carve {
    Vec3 center{0};
    Vec3 half{0};
    float yaw = 0;
    bool operator==(const Carve&) const = default;
  };
  struct Entry {
    NavMeshObstacle* obstacle;
    std::vector<uint32_t> ids;    // the back end's obstacles, while carved
    std::optional<Carve> carved;  // what is cut out now
  };
  std::optional<Carve> Wanted(const NavMeshObstacle& o) const;
  void Apply(Entry& e, const std::optional<Carve>& want);
  // Cuts a box out in pieces of at most half a tile across, since the tile cache carves one obstacle
  // into a few tiles only; false when any piece could not be added.
  bool CarveBox(const Carve& c, std::vector<uint32_t>& ids);
  void Uncarve(std::vector<uint32_t>& ids);
  void FillSolids(const std::vector<geom::Box>& solids);
  void EnsureBuilt();

  std::unique_ptr<NavMeshBackend> backend_;
  NavMeshSettings settings_;
  std::vector<Entry> obstacles_;
  int agents_ = 0;
  bool built_ = false;
  bool walkable_ = false;
  bool reportedEmpty_ = false;
  int version_ = 0;
  World& world_;
};

// Shorthands over the world's mesh.
class NavMesh {
 public:
  static std::optional<Vec3> SamplePosition(Vec3 p, float maxDistance);
  static bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path);
};

}  // namespace by
