// Recast and Detour for the browser game: the WebAssembly build of @recast-navigation, loaded before the
// game starts, behind the few calls that the game's navigation layer makes (platform/nav/nav_mesh_browser.cpp).
// The mesh is built and queried exactly as the native build does it, so that both give the same answers.
import { init, NavMeshQuery, Detour } from '@recast-navigation/core';
import { generateTileCache } from '@recast-navigation/generators';

const MAX_PATH_POLYS = 256;

// One mesh at a time: the level's. Its obstacles go by our own numbers (Detour's references are objects here).
let mesh = null;

function release() {
  if (!mesh) return;
  mesh.query.destroy();
  mesh.tileCache.destroy();
  mesh.navMesh.destroy();
  mesh = null;
}

const vec = (x, y, z) => ({ x, y, z });

// Drains queued obstacle requests and tile rebuilds; bounded so that a fault cannot spin.
function drain(bound) {
  let upToDate = false;
  for (let i = 0; i < bound && !upToDate; ++i) upToDate = mesh.tileCache.update(mesh.navMesh).upToDate;
  return upToDate;
}

function nearestPoly(x, y, z, hx, hy, hz) {
  const r = mesh.query.findNearestPoly(vec(x, y, z), { halfExtents: vec(hx, hy, hz) });
  return r.success && r.nearestRef ? r : null;
}

const api = {
  // positions: x, y, z per vertex; indices: three per triangle; settings as the native back end reads them.
  build(positions, indices, s) {
    release();
    const result = generateTileCache(positions, indices, {
      bounds: [[s.minX, s.minY, s.minZ], [s.maxX, s.maxY, s.maxZ]],
      cs: s.cellSize, ch: s.cellHeight, tileSize: s.tileSize,
      walkableSlopeAngle: s.maxSlope, walkableHeight: s.walkableHeight, walkableClimb: s.walkableClimb,
      walkableRadius: s.walkableRadius, maxSimplificationError: s.maxSimplificationError,
      expectedLayersPerTile: s.expectedLayersPerTile, maxObstacles: s.maxObstacles,
    });
    if (!result.success) {
      console.warn(`navigation: ${result.error}`);
      return false;
    }
    mesh = { tileCache: result.tileCache, navMesh: result.navMesh, dirty: false, tiles: s.tiles,
             obstacles: new Map(), nextId: 1 };
    mesh.query = new NavMeshQuery(mesh.navMesh, { maxNodes: s.maxQueryNodes });
    return true;
  },

  addBox(x, y, z, hx, hy, hz, yaw) {
    if (!mesh) return 0;
    let r = mesh.tileCache.addBoxObstacle(vec(x, y, z), vec(hx, hy, hz), yaw);
    // The request queue is short: carve what waits and ask again.
    if (!r.success && (r.status & Detour.DT_BUFFER_TOO_SMALL)) {
      drain(mesh.tiles + 2);
      r = mesh.tileCache.addBoxObstacle(vec(x, y, z), vec(hx, hy, hz), yaw);
    }
    if (!r.success) return 0;
    mesh.dirty = true;
    const id = mesh.nextId++;
    mesh.obstacles.set(id, r.obstacle);
    return id;
  },

  remove(id) {
    const obstacle = mesh && mesh.obstacles.get(id);
    if (!obstacle) return;
    mesh.obstacles.delete(id);
    let r = mesh.tileCache.removeObstacle(obstacle);
    if (!r.success && (r.status & Detour.DT_BUFFER_TOO_SMALL)) {
      drain(mesh.tiles + 2);
      r = mesh.tileCache.removeObstacle(obstacle);
    }
    mesh.dirty = mesh.dirty || r.success;
  },

  update() {
    if (!mesh || !mesh.dirty) return false;
    mesh.dirty = !drain(mesh.tiles + 2);
    return true;
  },

  // [x, y, z] of the nearest mesh point in the box, or null.
  nearest(x, y, z, hx, hy, hz) {
    if (!mesh) return null;
    const r = nearestPoly(x, y, z, hx, hy, hz);
    return r ? [r.nearestPoint.x, r.nearestPoint.y, r.nearestPoint.z] : null;
  },

  // { complete, corners: [x, y, z, ...] }, or null when there is no path at all.
  path(fx, fy, fz, tx, ty, tz, hx, hy, hz) {
    if (!mesh) return null;
    const start = nearestPoly(fx, fy, fz, hx, hy, hz), end = nearestPoly(tx, ty, tz, hx, hy, hz);
    if (!start || !end) return null;
    const found = mesh.query.findPath(start.nearestRef, end.nearestRef, start.nearestPoint, end.nearestPoint,
      { maxPathPolys: MAX_PATH_POLYS });
    try {
      const count = found.polys.size;
      if (!found.success || count === 0) return null;
      const last = found.polys.get(count - 1);
      const complete = last === end.nearestRef;
      const goal = complete ? end.nearestPoint : mesh.query.closestPointOnPoly(last, end.nearestPoint).closestPoint;
      const straight = mesh.query.findStraightPath(start.nearestPoint, goal, found.polys,
        { maxStraightPathPoints: MAX_PATH_POLYS });
      const corners = [];
      for (let i = 0; i < straight.straightPathCount * 3; ++i) corners.push(straight.straightPath.get(i));
      straight.straightPath.destroy();
      straight.straightPathFlags.destroy();
      straight.straightPathRefs.destroy();
      return straight.success && corners.length ? { complete, corners } : null;
    } finally {
      found.polys.destroy();
    }
  },
};

// The program (start.js names it) starts once navigation is there, or has failed to load: the game's levels
// then have no walkable mesh, which the game reports.
try {
  await init(async () => (await import('./recast-navigation.wasm.js')).default());
  globalThis.BlockyardNavigation = api;
} catch (e) {
  console.error(`navigation: Recast could not be loaded: ${e}`);
}
const program = document.createElement('script');
program.src = globalThis.BLOCKYARD_PROGRAM;
document.body.appendChild(program);
