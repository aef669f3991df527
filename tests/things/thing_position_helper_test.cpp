#include <gtest/gtest.h>

#include "things/thing_position_helper.h"

namespace by {
namespace {

// Rows grow 0, +1, -1 around the centre; In lays its first row one cell to the right, Out one to the left.
TEST(ThingPositionHelper, CellsGoAroundTheCentreRowByRowThenLayerByLayer) {
  struct Case {
    int index;
    Vec3 one, in, out;
  };
  const Case cases[] = {
      {0, {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}},
      {1, {1, 0, 0}, {1, 0, 1}, {-1, 0, 1}},
      {2, {-1, 0, 0}, {1, 0, -1}, {-1, 0, -1}},
      {3, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
      {5, {-1, 0, 1}, {0, 0, -1}, {0, 0, -1}},
      {6, {0, 0, 2}, {-1, 0, 0}, {1, 0, 0}},
      {8, {-1, 0, 2}, {-1, 0, -1}, {1, 0, -1}},
      {9, {0, 1, 0}, {1, 1, 0}, {-1, 1, 0}},
      {22, {1, 2, 1}, {0, 2, 1}, {0, 2, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThingPositionHelper::OneDirectionPill(c.index, 1), c.one) << c.index;
    EXPECT_EQ(ThingPositionHelper::InDirectionPill(c.index, 1, 3, 3), c.in) << c.index;
    EXPECT_EQ(ThingPositionHelper::OutDirectionPill(c.index, 1, 3, 3), c.out) << c.index;
  }
}

TEST(ThingPositionHelper, OtherLayerSizesAndOffsetsScaleTheCells) {
  // 2 wide, 1 deep: a column of pairs.
  EXPECT_EQ(ThingPositionHelper::OneDirectionPill(1, 0.44f, 2, 1), Vec3(0.44f, 0, 0));
  EXPECT_EQ(ThingPositionHelper::OneDirectionPill(2, 0.44f, 2, 1), Vec3(0, 0.44f, 0));
  EXPECT_EQ(ThingPositionHelper::OneDirectionPill(4, 0.5f, 5, 5), Vec3(-1, 0, 0));
  // A pile without width or depth still has cells instead of dividing by zero.
  EXPECT_EQ(ThingPositionHelper::OneDirectionPill(2, 1, 0, 0), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace by
