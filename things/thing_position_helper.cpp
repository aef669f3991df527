/*
 * Turns a pile index into a column, row and layer and scales them by the pile offset; the layouts
 * differ in the axes that columns and rows follow and in where the rows start.
 */
#include "things/thing_position_helper.h"

#include <algorithm>

namespace by::ThingPositionHelper {

namespace {
struct Cell {
  int col, row, layer;
};

// Counts below 1 would divide by zero; a pile is at least one cell wide and deep.
Cell CellOf(int index, int xCount, int zCount) {
  xCount = std::max(xCount, 1);
  zCount = std::max(zCount, 1);
  // c = 0, 1, 2, 3, 4 gives columns 0, 1, -1, 2, -2. In a 3 by 3 pile index 13 has c = 1, so
  // column 1, row 4 % 3 = 1, layer 13 / 9 = 1.
  int c = index % xCount;
  int col = c % 2 == 1 ? (c + 1) / 2 : -(c / 2);
  return {col, (index / xCount) % zCount, index / (xCount * zCount)};
}
}  // namespace

Vec3 OneDirectionPill(int index, float pileOffset) { return OneDirectionPill(index, pileOffset, 3, 3); }

Vec3 OneDirectionPill(int index, float pileOffset, int xCount, int zCount) {
  Cell c = CellOf(index, xCount, zCount);
  return (kRight * float(c.col) + kForward * float(c.row) + kUp * float(c.layer)) * pileOffset;
}

Vec3 InDirectionPill(int index, float pileOffset, int xCount, int zCount) {
  Cell c = CellOf(index, xCount, zCount);
  // Rows 0, 1, 2 land at +1, 0, -1 along the right axis, which centres a pile three rows deep.
  return (kForward * float(c.col) - kRight * float(c.row - 1) + kUp * float(c.layer)) * pileOffset;
}

Vec3 OutDirectionPill(int index, float pileOffset, int xCount, int zCount) {
  Cell c = CellOf(index, xCount, zCount);
  return (kRight * float(c.row - 1) + kForward * float(c.col) + kUp * float(c.layer)) * pileOffset;
}

}  // namespace by::ThingPositionHelper
