#pragma once
// Cell offsets of piles: cell `index` (0 is the first thing placed) in layers `xCount` cells wide and
// `zCount` deep, `pileOffset` apart, in the holder's local space. A row grows 0, +1, -1, +2, ... around
// its centre; a layer fills row by row and the next layer starts on top.
#include "platform/core/math.h"

namespace by::ThingPositionHelper {

Vec3 OneDirectionPill(int index, float pileOffset);
Vec3 OneDirectionPill(int index, float pileOffset, int xCount, int zCount);
// Rows across the holder's right axis, first row on the right: a factory's input pile.
Vec3 InDirectionPill(int index, float pileOffset, int xCount, int zCount);
// The same with the rows in the opposite order: a factory's output pile.
Vec3 OutDirectionPill(int index, float pileOffset, int xCount, int zCount);

}  // namespace by::ThingPositionHelper
