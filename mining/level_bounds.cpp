/*
 * Collects solid boxes, samples them into a flat grid of floor cells, then scans that grid once
 * for each of the four sides and builds one wall for each unbroken run of open edges. Only x and z
 * decide the footprint: floors at different heights share it, and wall heights are measured from
 * the highest box top. Tiles must be laid before Start runs, as it reads them once.
 */
#include "mining/level_bounds.h"

#include <algorithm>
#include <cmath>

#include "mining/tile_set_color_generation.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/physics/colliders.h"

namespace by {

BY_COMPONENT(LevelBounds);

namespace {

// The ground's cells: which of a grid laid over the floor boxes have floor under their centre.
struct Footprint {
  Vec3 origin{0};  // the grid's lowest corner, at the floor's top
  float cell = 1;
  int columns = 0, rows = 0;
  std::vector<bool> floor;

  // Cells outside the grid count as open, so the outermost floor gets its walls without a special
  // case.
  bool At(int i, int j) const { return i >= 0 && j >= 0 && i < columns && j < rows && floor[j * columns + i]; }
};

void AddSolidBoxes(GameObject& go, std::vector<geom::Aabb>& boxes) {
  for (auto* box : go.GetComponentsInChildren<BoxCollider>())
    if (!box->isTrigger) boxes.push_back(box->bounds());
}

Footprint Cover(const std::vector<geom::Aabb>& boxes, float cell) {
  Footprint f;
  f.cell = cell;
  geom::Aabb all = boxes.front();
  for (auto& b : boxes) all = all.Union(b);
  f.origin = Vec3(all.min.x, all.max.y, all.min.z);
  // The small subtraction stops rounding noise from adding a column: an extent of 4.0001 with cell
  // 1 gives 4, not 5.
  f.columns = static_cast<int>(std::ceil((all.max.x - all.min.x) / cell - 1e-3f));
  f.rows = static_cast<int>(std::ceil((all.max.z - all.min.z) / cell - 1e-3f));
  f.floor.assign(static_cast<size_t>(f.columns) * f.rows, false);
  for (int j = 0; j < f.rows; ++j)
    for (int i = 0; i < f.columns; ++i) {
      float x = f.origin.x + (i + 0.5f) * cell, z = f.origin.z + (j + 0.5f) * cell;
      f.floor[j * f.columns + i] = std::any_of(boxes.begin(), boxes.end(), [&](const geom::Aabb& b) {
        return x >= b.min.x && x <= b.max.x && z >= b.min.z && z <= b.max.z;
      });
    }
  return f;
}

}  // namespace

void LevelBounds::Start() {
  std::vector<geom::Aabb> boxes;
  AddSolidBoxes(gameObject(), boxes);
  if (auto* layout = GetComponent<TileSetColorGeneration>())
    for (auto& tile : layout->Tiles())
      if (tile) AddSolidBoxes(*tile, boxes);
  // Cover reads the first box and divides by the cell size, so both cases must be ruled out before
  // it.
  if (boxes.empty() || cellSize <= 0) return;
  Footprint f = Cover(boxes, cellSize);
  float c = f.cell, t = wallThickness;
  // The extra unit goes below the floor: with wallHeight 4 and the floor at 0, the centre is 1.5
  // and the height 5, so a wall spans -1 to 4.
  float y = f.origin.y + (wallHeight - 1) * 0.5f, height = wallHeight + 1;
  // Runs along x of cells whose -z (or +z) side is open, then runs along z of cells open on -x (or +x).
  for (int side : {-1, 1}) {
    for (int j = 0; j < f.rows; ++j)
      for (int i = 0; i < f.columns;) {
        if (!f.At(i, j) || f.At(i, j + side)) { ++i; continue; }
        // Open cells 0 to 2 leave start at 0 and i at 3; with cell 1 that is one wall 3 long,
        // centred 1.5 from the origin.
        int start = i;
        while (f.At(i, j) && !f.At(i, j + side)) ++i;
        // Half the thickness moves the wall outward, so its inner face lies on the cell edge and
        // covers no floor cell.
        float z = f.origin.z + (side < 0 ? j * c - t * 0.5f : (j + 1) * c + t * 0.5f);
        AddWall(Vec3(f.origin.x + (start + i) * c * 0.5f, y, z), Vec3((i - start) * c, height, t));
      }
    for (int i = 0; i < f.columns; ++i)
      for (int j = 0; j < f.rows;) {
        if (!f.At(i, j) || f.At(i + side, j)) { ++j; continue; }
        int start = j;
        while (f.At(i, j) && !f.At(i + side, j)) ++j;
        float x = f.origin.x + (side < 0 ? i * c - t * 0.5f : (i + 1) * c + t * 0.5f);
        AddWall(Vec3(x, y, f.origin.z + (start + j) * c * 0.5f), Vec3(t, height, (j - start) * c));
      }
  }
}

void LevelBounds::AddWall(Vec3 center, Vec3 size) {
  GameObject* wall = World::Get().CreateObject("Wall", &transform());
  wall->transform().SetPosition(center);
  wall->AddComponent<BoxCollider>()->size = size;
  walls_.push_back(wall);
}

}  // namespace by
