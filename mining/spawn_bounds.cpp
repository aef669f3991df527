/*
 * Walks a box in whole-number steps and returns the centres of the cells it meets.
 */
#include "mining/spawn_bounds.h"

namespace by {

std::vector<Vec3> GridCells(Vec3 origin, const SpawnBounds& bounds, int cellSize, float height) {
  int step = cellSize < 2 ? 1 : cellSize;
  int x0 = RoundToInt(origin.x + bounds.min().x), x1 = RoundToInt(origin.x + bounds.max().x);
  int z0 = RoundToInt(origin.z + bounds.min().z), z1 = RoundToInt(origin.z + bounds.max().z);
  std::vector<Vec3> cells;
  // With ends -1 and 1 on both axes and step 1, x takes -1, 0, 1 and z takes -1, 0: six cells.
  for (int x = x0; x <= x1; x += step)
    for (int z = z0; z < z1; z += step) cells.emplace_back(x + 0.5f, height, z + 0.5f);
  return cells;
}

}  // namespace by
