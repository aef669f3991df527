#pragma once
// A box relative to its object (centre and half sizes), and the grid of unit cells laid over it that the
// zone spawner and the block fields place things on.
#include <vector>

#include "platform/core/math.h"

namespace by {

struct SpawnBounds {
  Vec3 center{0};
  Vec3 extents{0};

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  template <class D> static void Describe(D& d) {
    d("center", &SpawnBounds::center);
    d("extents", &SpawnBounds::extents);
  }
};

// Cell centres (x + 0.5, height, z + 0.5) over the bounds moved to `origin`, x-major. The ends are rounded
// to integers (halves to even); x runs up to its end inclusive, z stops before its end. A step below 2
// counts as 1.
std::vector<Vec3> GridCells(Vec3 origin, const SpawnBounds& bounds, int cellSize, float height);

}  // namespace by
