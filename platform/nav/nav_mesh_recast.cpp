// The native back end: Recast rasterises the level into per-tile height layers kept by a Detour tile
// cache, which carves obstacles into the layers of the tiles they touch and rebuilds only those tiles.
#ifndef __EMSCRIPTEN__
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/nav/nav_mesh_backend.h"

namespace by {
namespace {

// RasteriseTile drops layers beyond this many for one tile; the cache's total capacity is planned
// separately, by maxTiles.
constexpr int kMaxLayersPerTile = 32;
constexpr int kMaxPathPolys = NavBuild::kMaxPathPolys;
// The single polygon flag: WalkFlags sets it on walkable polygons and the query filter demands it,
// so a polygon without it is invisible to every query.
constexpr unsigned short kWalkFlag = 1;

// Layers are small and rebuilt from memory: they are kept as they are.
struct PlainCompressor : dtTileCacheCompressor {
  // Nothing is packed, so the output can never be larger than the input.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, bufferSize);
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, compressedSize);
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Every walkable polygon may be walked.
struct WalkFlags : dtTileCacheMeshProcess {
  // The tile cache calls this for each tile mesh it makes, also after carving, so rebuilt polygons
  // get their flag again.
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i)
      polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
  }
};

// The smallest power of two not below `v`: 400 gives 512, and anything up to 1 gives 1.
int NextPow2(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}
// The logarithm rounded down: 512 gives 9; values below 1 give 0.
int Log2(int v) {
  int r = 0;
  while ((1 << (r + 1)) <= v) ++r;
  return r;
}

struct Bounds {
  float min[3];
  float max[3];
};

Bounds BoundsOf(const NavBuild& plan) {
  return {{plan.min.x, plan.min.y, plan.min.z}, {plan.max.x, plan.max.y, plan.max.z}};
}

// Owns the tile cache, the mesh built from it and the query over that mesh. Build replaces all
// three, and obstacle calls queue requests in the cache that Update turns into rebuilt tiles.
class RecastBackend final : public NavMeshBackend {
 public:
  RecastBackend() : filter_() {
    filter_.setIncludeFlags(kWalkFlag);
    filter_.setExcludeFlags(0);
  }
  ~RecastBackend() override { Free(); }

  bool Build(const NavGeometry& geometry, const NavMeshSettings& settings) override {
    // Runs before the check for empty geometry, so a level with nothing solid also loses the old
    // mesh and its obstacles.
    Free();
    dirty_ = false;
    if (geometry.empty()) return false;
    settings_ = settings;
    const NavBuild plan = PlanBuild(geometry, settings);
    const Bounds b = BoundsOf(plan);
    const int tw = plan.tilesX, th = plan.tilesZ;
    if (!InitCache(b, plan)) return false;

    int walkableTiles = 0;
    // A tile counts once however many layers it yields. Recast makes layers from walkable cells
    // only, so a count of zero means nowhere to walk. The layers must be in the cache before
    // buildNavMeshTilesAt turns them into mesh tiles.
    for (int ty = 0; ty < th; ++ty)
      for (int tx = 0; tx < tw; ++tx) walkableTiles += RasteriseTile(geometry, b, tx, ty) > 0;
    for (int ty = 0; ty < th; ++ty)
      for (int tx = 0; tx < tw; ++tx) cache_->buildNavMeshTilesAt(tx, ty, mesh_);
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, NavBuild::kMaxQueryNodes))) return false;
    return walkableTiles > 0;
  }

  uint32_t AddBoxObstacle(Vec3 center, Vec3 halfExtents, float yaw) override {
    if (!cache_) return 0;
    const float c[3] = {center.x, center.y, center.z};
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtObstacleRef ref = 0;
    dtStatus s = cache_->addBoxObstacle(c, h, yaw, &ref);
    // The request queue is short: carve what waits and ask again.
    if (dtStatusFailed(s) && dtStatusDetail(s, DT_BUFFER_TOO_SMALL)) {
      Update();
      // A full queue means requests are waiting, so `dirty_` was set and Update did run. Other
      // failures, such as no free obstacle slot, skip the retry and give 0.
      s = cache_->addBoxObstacle(c, h, yaw, &ref);
    }
    if (dtStatusFailed(s)) return 0;
    // Set after the retry, since Update may have just cleared it while the new request still
    // waits.
    dirty_ = true;
    return ref;
  }

  void RemoveObstacle(uint32_t id) override {
    if (!cache_ || !id) return;
    dtStatus s = cache_->removeObstacle(id);
    if (dtStatusFailed(s) && dtStatusDetail(s, DT_BUFFER_TOO_SMALL)) {
      Update();
      s = cache_->removeObstacle(id);
    }
    // Keeps an earlier request pending even when this removal fails.
    dirty_ = dirty_ || !dtStatusFailed(s);
  }

  bool Update() override {
    if (!cache_ || !dirty_) return false;
    // One call takes the queued requests and rebuilds one tile; what a bounded run leaves waits a frame.
    bool upToDate = false;
    // The tile count here is the cache's capacity, not the tiles in use: a grid of 10 by 10 tiles
    // at 4 layers each allows at most 402 rounds.
    for (int i = 0; i < cache_->getTileCount() + 2 && !upToDate; ++i) cache_->update(0, mesh_, &upToDate);
    // Stays set when the rounds ran out, so the next Update goes on with the remaining tiles.
    dirty_ = !upToDate;
    return true;
  }

  std::optional<Vec3> Nearest(Vec3 p, Vec3 halfExtents) const override {
    if (!query_) return std::nullopt;
    float out[3];
    if (!NearestPoly(p, halfExtents, out)) return std::nullopt;
    return Vec3(out[0], out[1], out[2]);
  }

  NavPathResult Path(Vec3 from, Vec3 to, Vec3 halfExtents) const override {
    NavPathResult result;
    if (!query_) return result;
    float start[3], end[3];
    dtPolyRef startRef = NearestPoly(from, halfExtents, start);
    dtPolyRef endRef = NearestPoly(to, halfExtents, end);
    // A reference of 0 means no polygon lies in the search box; the point is then unset and the
    // path stays Invalid.
    if (!startRef || !endRef) return result;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus s = query_->findPath(startRef, endRef, start, end, &filter_, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(s) || count == 0) return result;
    // findPath also succeeds when it cannot get there, ending at the polygon nearest the goal, or
    // when the path outgrows the buffer. Only the last polygon tells whether the goal was reached.
    const bool reached = polys[count - 1] == endRef;
    float goal[3];
    dtVcopy(goal, end);
    // The corners must end inside the polygons found, so for a partial path the goal is pulled to
    // the nearest point of the last one.
    if (!reached) query_->closestPointOnPoly(polys[count - 1], end, goal, nullptr);
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    s = query_->findStraightPath(start, goal, polys, count, corners, nullptr, nullptr, &cornerCount,
                                 kMaxPathPolys);
    if (dtStatusFailed(s) || cornerCount == 0) return result;
    for (int i = 0; i < cornerCount; ++i)
      result.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    result.status = reached ? NavPathStatus::Complete : NavPathStatus::Partial;
    return result;
  }

 private:
  bool InitCache(const Bounds& b, const NavBuild& plan) {
    const NavMeshSettings& s = settings_;
    dtTileCacheParams tcp{};
    // The mesh below gets the same origin and tile size; otherwise tiles from the cache would not
    // line up with it.
    dtVcopy(tcp.orig, b.min);
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    // Goes back from whole voxels to world units, so that the cache carves with the same rounded
    // sizes the rasterising uses. At a cell size of 0.15, a radius of 0.35 rounds up to 3 cells
    // and is 0.45 here.
    tcp.walkableHeight = s.walkableHeight() * s.cellHeight;
    tcp.walkableRadius = s.walkableRadius() * s.cellSize;
    tcp.walkableClimb = s.walkableClimb() * s.cellHeight;
    tcp.maxSimplificationError = NavBuild::kMaxSimplificationError;
    tcp.maxTiles = plan.maxTiles();
    tcp.maxObstacles = s.maxObstacles;
    cache_ = dtAllocTileCache();
    // The cache keeps pointers to these three members, so they must outlive it; the destructor
    // frees the cache before they go.
    if (!cache_ || dtStatusFailed(cache_->init(&tcp, &alloc_, &compressor_, &process_))) return false;

    // Tile and polygon numbers share 22 bits, leaving 10 of a 32-bit reference for the salt, the
    // least Detour accepts. A capacity of 400 tiles rounds to 512, which takes 9 bits and leaves
    // 13, or 8192 polygons a tile. The cap of 14 keeps at least 8 bits for polygons.
    const int tileBits = std::min(Log2(NextPow2(plan.maxTiles())), 14);
    dtNavMeshParams params{};
    dtVcopy(params.orig, b.min);
    params.tileWidth = s.tileSize * s.cellSize;
    params.tileHeight = s.tileSize * s.cellSize;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    mesh_ = dtAllocNavMesh();
    return mesh_ && !dtStatusFailed(mesh_->init(&params));
  }

  // Rasterises the triangles over one tile (with a border) into height layers and gives them to the
  // cache; the number of layers.
  int RasteriseTile(const NavGeometry& g, const Bounds& b, int tx, int ty) {
    const NavMeshSettings& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = s.walkableHeight();
    cfg.walkableClimb = s.walkableClimb();
    cfg.walkableRadius = s.walkableRadius();
    cfg.tileSize = s.tileSize;
    // The border lets walls just outside the tile shrink the walkable area inside it, so
    // neighbouring tiles agree at their seam. By default it is 2 + 3 = 5 cells, making the grid 58
    // cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    const float tileWorld = s.tileSize * s.cellSize;
    // With the defaults a tile is 7.2 units wide and the border 0.75. For tile 1 of a mesh
    // starting at 0, x runs from 6.45 to 15.15, which is 8.7 units or 58 cells.
    cfg.bmin[0] = b.min[0] + tx * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmin[1] = b.min[1];
    cfg.bmin[2] = b.min[2] + ty * tileWorld - cfg.borderSize * cfg.cs;
    cfg.bmax[0] = b.min[0] + (tx + 1) * tileWorld + cfg.borderSize * cfg.cs;
    cfg.bmax[1] = b.max[1];
    cfg.bmax[2] = b.min[2] + (ty + 1) * tileWorld + cfg.borderSize * cfg.cs;

    rcContext ctx(false);
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* chf = rcAllocCompactHeightfield();
    rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
    int added = 0;
    const int nv = static_cast<int>(g.vertices.size() / 3);
    const int nt = static_cast<int>(g.triangles.size() / 3);
    // Zero is Recast's unwalkable area; the marking below raises only triangles that face up and
    // are no steeper than the slope limit.
    std::vector<unsigned char> areas(nt, 0);
    bool ok = solid && chf && layers &&
              rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
      rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), nv, g.triangles.data(), nt,
                              areas.data());
      ok = rcRasterizeTriangles(&ctx, g.vertices.data(), nv, g.triangles.data(), areas.data(), nt, *solid,
                                cfg.walkableClimb);
    }
    if (ok) {
      // This filter can make spans walkable, such as a low kerb over a floor, so it runs before
      // the two that take away ledges and places without headroom.
      rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
      rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
      rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
      ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
           rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *layers);
    }
    // `ok` is tested first, so `layers` is not touched when its allocation or an earlier step
    // failed.
    for (int i = 0; ok && i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
      const rcHeightfieldLayer& layer = layers->layers[i];
      dtTileCacheLayerHeader header{};
      header.magic = DT_TILECACHE_MAGIC;
      header.version = DT_TILECACHE_VERSION;
      header.tx = tx;
      header.ty = ty;
      header.tlayer = i;
      dtVcopy(header.bmin, layer.bmin);
      dtVcopy(header.bmax, layer.bmax);
      // The header keeps these in single bytes, so `tileSize` must stay below 256.
      header.width = static_cast<unsigned char>(layer.width);
      header.height = static_cast<unsigned char>(layer.height);
      header.minx = static_cast<unsigned char>(layer.minx);
      header.maxx = static_cast<unsigned char>(layer.maxx);
      header.miny = static_cast<unsigned char>(layer.miny);
      header.maxy = static_cast<unsigned char>(layer.maxy);
      header.hmin = static_cast<unsigned short>(layer.hmin);
      header.hmax = static_cast<unsigned short>(layer.hmax);
      unsigned char* data = nullptr;
      int size = 0;
      if (dtStatusFailed(dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas, layer.cons,
                                               &data, &size)))
        continue;
      // On success the cache takes over `data` and frees it with the tile; on failure it still
      // belongs to this function.
      if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(data);
        continue;
      }
      ++added;
    }
    // Reached after failures too, as the steps above fall through instead of returning; Recast's
    // free functions accept null.
    rcFreeHeightfieldLayerSet(layers);
    rcFreeCompactHeightfield(chf);
    rcFreeHeightField(solid);
    return added;
  }

  // Detour reports success even when it finds nothing, so callers must check for a reference of 0
  // before using `out`.
  dtPolyRef NearestPoly(Vec3 p, Vec3 halfExtents, float* out) const {
    const float c[3] = {p.x, p.y, p.z};
    const float h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(c, h, &filter_, &ref, out))) return 0;
    return ref;
  }

  // Safe to call twice or before any build, since Detour's free functions accept null and the
  // pointers are cleared. The query goes first because it refers to the mesh.
  void Free() {
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    cache_ = nullptr;
    mesh_ = nullptr;
  }

  NavMeshSettings settings_;
  dtTileCacheAlloc alloc_;
  PlainCompressor compressor_;
  WalkFlags process_;
  dtTileCache* cache_ = nullptr;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  bool dirty_ = false;  // obstacle requests wait for Update
};

}  // namespace

std::unique_ptr<NavMeshBackend> MakeNavMeshBackend() { return std::make_unique<RecastBackend>(); }

}  // namespace by
#endif
