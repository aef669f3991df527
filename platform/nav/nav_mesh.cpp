/*
 * Keeps the navigation mesh of the active scene and answers position and path queries on it. Build
 * gathers the static geometry, has the back end make the mesh, cuts the floor inside solids and
 * then carves the obstacles. Queries build the mesh first if a scene load has made it stale. In
 * the physics phase Step compares the carve each obstacle wants with the one it has and passes on
 * the differences; version_ rises with each build and each change the back end reports.
 */
#include "platform/nav/nav_mesh.h"

#include <algorithm>
#include <cmath>

#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_geometry.h"
#include "platform/nav/nav_mesh_obstacle.h"

namespace by {

NavMeshWorld::NavMeshWorld(World& world) : backend_(MakeNavMeshBackend()), world_(world) {
  world.AddSystem(Phase::Physics, [this] { Step(); });
  world.AddSceneLoadedListener([this](const std::string&) {
    built_ = false;
    // A scene where something navigates gets its mesh at once; others when first asked.
    if (agents_ > 0 || !obstacles_.empty()) Build();
  });
}

NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::SetSettings(const NavMeshSettings& s) {
  settings_ = s;
  Build();
}

void NavMeshWorld::Build() {
  // Set first because Step, called at the end, does nothing while it is false; it also keeps a
  // scene without walkable area from being rebuilt at every query.
  built_ = true;
  ++version_;
  // With their carves forgotten, all obstacles look uncarved to Step, which then cuts them into
  // the new mesh.
  for (auto& e : obstacles_) {
    e.ids.clear();
    e.carved.reset();
  }
  StaticScene scene = CollectStaticGeometry(world_);
  walkable_ = backend_->Build(scene.geometry, settings_);
  reportedEmpty_ = false;
  if (!walkable_) return;
  FillSolids(scene.solids);
  Step();
}

void NavMeshWorld::EnsureBuilt() {
  if (!built_) Build();
  // Said once, to the first that asks: a scene where nothing walks has nothing to report.
  if (!walkable_ && !reportedEmpty_) {
    reportedEmpty_ = true;
    Log::Error("The navigation mesh of scene '" + world_.activeSceneName() +
               "' has no walkable area: nothing there can walk");
  }
}

bool NavMeshWorld::hasWalkableArea() {
  EnsureBuilt();
  return walkable_;
}

// How far a point may lie from the mesh and still be snapped to it: a radius of 0.5 and cells of
// 0.2 allow 1.2 sideways.
Vec3 NavMeshWorld::reach() const {
  const float side = settings_.agentRadius * 2 + settings_.cellSize;
  return {side, settings_.agentHeight, side};
}

std::optional<Vec3> NavMeshWorld::OnMesh(Vec3 p) {
  EnsureBuilt();
  if (!walkable_) return std::nullopt;
  return backend_->Nearest(p, reach());
}

std::optional<Vec3> NavMeshWorld::SamplePosition(Vec3 p, float maxDistance) {
  EnsureBuilt();
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (!walkable_ || !(maxDistance >= 0)) return std::nullopt;
  auto hit = backend_->Nearest(p, Vec3(maxDistance));
  // The search limit applies to each axis, so a hit can be too far away in a straight line: with a
  // limit of 1, one that is 0.9 off on two axes is 1.27 away and is refused.
  if (!hit || glm::distance(*hit, p) > maxDistance) return std::nullopt;
  return hit;
}

bool NavMeshWorld::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
  EnsureBuilt();
  // Clears the caller's old corners even when there is no mesh to search.
  path = {};
  if (!walkable_) return false;
  NavPathResult r = backend_->Path(from, to, reach());
  path.status = r.status;
  path.corners = std::move(r.corners);
  // Any other status returns false too, but the path still holds the corners that the back end
  // gave.
  return path.status == NavPathStatus::Complete;
}

// ---- obstacles ----

namespace {

// A box as the tile cache cuts it: upright, turned about the vertical; a tilted one by its upright bounds.
struct Upright {
  Vec3 center;
  Vec3 half;
  float yaw;
};

Upright UprightOf(const geom::Box& b) {
  const Vec3 up = b.axes[1];
  // Within about 2.6 degrees of vertical, either way up, the box keeps its size and only its yaw
  // is taken.
  if (std::abs(up.y) > 0.999f) {
    const Vec3 forward = b.axes[2];
    return {b.center, b.half, std::atan2(forward.x, forward.z)};
  }
  // Each axis adds its absolute reach: a cube of half size 1 rolled 45 degrees about z gets half
  // sizes of 1.41, 1.41 and 1.
  Vec3 half = glm::abs(b.axes[0] * b.half.x) + glm::abs(b.axes[1] * b.half.y) + glm::abs(b.axes[2] * b.half.z);
  return {b.center, half, 0};
}

}  // namespace

std::optional<NavMeshWorld::Carve> NavMeshWorld::Wanted(const NavMeshObstacle& o) const {
  if (!o.carving || !o.isActiveAndEnabled()) return std::nullopt;
  const Transform& t = o.transform();
  // Absolute size and scale keep the half sizes positive for mirrored objects.
  geom::Box box{t.TransformPoint(o.center), glm::mat3_cast(t.rotation()),
                glm::abs(o.size) * glm::abs(t.lossyScale()) * 0.5f};
  Upright u = UprightOf(box);
  // Walkers keep their radius from it, and the floor it stands on is cut as well.
  Carve c{u.center, u.half, u.yaw};
  c.half.x += settings_.agentRadius;
  c.half.z += settings_.agentRadius;
  // Moving the centre down by half the climb and growing the half height by as much lowers only
  // the bottom: with a climb of 0.4, a box from 0 to 2 becomes -0.4 to 2.
  c.center.y -= settings_.agentMaxClimb * 0.5f;
  c.half.y += settings_.agentMaxClimb * 0.5f;
  return c;
}

bool NavMeshWorld::CarveBox(const Carve& c, std::vector<uint32_t>& ids) {
  // Pieces are at most half a tile wide. With tiles of 48 cells of 0.2 that is 4.8, so a box 10
  // wide is cut as three pieces of 3.33, centred at -3.33, 0 and 3.33 along its own axis.
  const float piece = settings_.tileSize * settings_.cellSize * 0.5f;
  const int nx = std::max(1, static_cast<int>(std::ceil(2 * c.half.x / piece)));
  const int nz = std::max(1, static_cast<int>(std::ceil(2 * c.half.z / piece)));
  const Vec3 right(std::cos(c.yaw), 0, -std::sin(c.yaw)), forward(std::sin(c.yaw), 0, std::cos(c.yaw));
  const Vec3 half(c.half.x / nx, c.half.y, c.half.z / nz);
  bool all = true;
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      Vec3 at = c.center + right * ((2 * i + 1 - nx) * half.x) + forward * ((2 * k + 1 - nz) * half.z);
      uint32_t id = backend_->AddBoxObstacle(at, half, c.yaw);
      // An id of 0 means the piece was not added. The pieces that were added stay listed, so
      // Uncarve can still remove them after a partial failure.
      if (id) ids.push_back(id);
      all = all && id;
    }
  return all;
}

void NavMeshWorld::Uncarve(std::vector<uint32_t>& ids) {
  for (uint32_t id : ids) backend_->RemoveObstacle(id);
  ids.clear();
}

void NavMeshWorld::FillSolids(const std::vector<geom::Box>& solids) {
  const float climb = settings_.agentMaxClimb;
  // These ids are dropped on return, so the solids stay cut until the next build.
  std::vector<uint32_t> ids;
  for (const geom::Box& b : solids) {
    Upright u = UprightOf(b);
    // Low steps are walked onto; inside a taller solid the floor goes, its top stays.
    if (2 * u.half.y <= climb) continue;
    // Lowered by the climb at full height: with a climb of 0.4, a solid from 0 to 2 cuts -0.4 to
    // 1.6, clear of its top surface.
    Carve c{u.center - Vec3(0, climb, 0), u.half, u.yaw};
    if (!CarveBox(c, ids)) Log::Error("The navigation mesh could not fill a solid at " + std::to_string(b.center.x) +
                                      ", " + std::to_string(b.center.z));
  }
}

void NavMeshWorld::Apply(Entry& e, const std::optional<Carve>& want) {
  if (e.carved == want) return;
  Uncarve(e.ids);
  // Recorded even if carving then fails, so the error is logged once per change and not every
  // frame.
  e.carved = want;
  if (want && !CarveBox(*want, e.ids))
    Log::Error("Navigation obstacle '" + e.obstacle->name() + "' could not be carved");
}

void NavMeshWorld::Step() {
  if (!built_ || !walkable_) return;
  for (auto& e : obstacles_) Apply(e, Wanted(*e.obstacle));
  if (backend_->Update()) ++version_;
}

void NavMeshWorld::Register(NavMeshObstacle& o) {
  for (auto& e : obstacles_)
    if (e.obstacle == &o) return;
  obstacles_.push_back({&o, {}, std::nullopt});
}

void NavMeshWorld::Unregister(NavMeshObstacle& o) {
  auto it = std::find_if(obstacles_.begin(), obstacles_.end(), [&](const Entry& e) { return e.obstacle == &o; });
  if (it == obstacles_.end()) return;
  // Must come before the erase, because the entry holds the only ids by which its pieces can be
  // removed.
  Uncarve(it->ids);
  obstacles_.erase(it);
}

// ---- shorthands ----

std::optional<Vec3> NavMesh::SamplePosition(Vec3 p, float maxDistance) {
  return World::Get().Module<NavMeshWorld>().SamplePosition(p, maxDistance);
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
  return World::Get().Module<NavMeshWorld>().CalculatePath(from, to, path);
}

}  // namespace by
