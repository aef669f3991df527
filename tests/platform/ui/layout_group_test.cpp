/*
 * Places children with the row, column and grid layout groups and compares their rectangles with
 * sums worked out by hand. Load builds a canvas with one group of fixed size, Child writes the
 * JSON of one child, and At reads back the rectangle after a Step. Rows count from the top while y
 * runs upwards, so the first child of a column or grid has the highest y. Tests that change a
 * component or a child after loading need another Step before they read.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "harness/test_world.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/rect_transform.h"

namespace by {
// Lets a failed EXPECT_EQ print the numbers of both rectangles. It stands outside the unnamed
// namespace because the lookup by argument type, which gtest relies on, would not find it in
// there.
std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
namespace {

// A 540 x 960 screen with a canvas of the same size; the group is a 300 x 200 box at the bottom left.
class LayoutGroupTest : public ::testing::Test {
 protected:
  // The group text follows the RectTransform in the components array and may hold several
  // components; the children text is a comma-separated list.
  void Load(const std::string& group, const std::string& children) {
    w.LoadSceneText(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Group", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "pivot": [0, 0], "sizeDelta": [300, 200]}, )" + group + R"(], "children": [)" + children + "]}]}]}");
    w.Step();
  }
  // The extra text lands in the components array right after the RectTransform, so it has to start
  // with a comma.
  static std::string Child(const std::string& name, float wdt, float h, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [)" +
           std::to_string(wdt) + "," + std::to_string(h) + "]}" + extra + "]}";
  }
  // Bottom-left and size in screen pixels.
  Rect At(const std::string& name) {
    Vec3 c[4];
    w.Find(name)->GetComponent<RectTransform>()->GetWorldCorners(c);
    return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  test::TestWorld w;
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  Load(R"({"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
           "padding": {"left": 20, "right": 0, "top": 0, "bottom": 0}})",
       Child("A", 50, 40) + "," + Child("B", 70, 60) + "," + Child("Off", 500, 500) + "," + Child("Skip", 80, 80,
           R"(, {"type": "LayoutElement", "ignoreLayout": true})"));
  // An inactive child takes up neither room nor spacing. The Step is needed to close the gap it
  // had in the first layout.
  w.Find("Off")->SetActive(false);
  w.Step();
  // A row 130 wide centred in 280 after the left padding: starts at 20 + 75.
  EXPECT_EQ(At("A"), (Rect{95, 80, 50, 40}));
  // The x is 95 + 50 + 10 spacing. Each child is centred on its own height: (200 - 60) / 2 = 70
  // here, and 80 for the lower one before it.
  EXPECT_EQ(At("B"), (Rect{155, 70, 70, 60}));
}

TEST_F(LayoutGroupTest, VerticalColumnControlsSizesAndSharesFlexibleSpace) {
  Load(R"({"type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": true, "childControlHeight": true,
           "childForceExpandWidth": true})",
       Child("A", 10, 10, R"(, {"type": "LayoutElement", "preferredHeight": 40})") + "," +
           Child("B", 10, 10, R"(, {"type": "LayoutElement", "preferredHeight": 20, "flexibleHeight": 1})") + "," +
           Child("C", 10, 10, R"(, {"type": "LayoutElement", "preferredHeight": 20, "flexibleHeight": 3})"));
  // 200 - 80 preferred - 40 spacing leaves 80: B gets 20 more, C 60 more; columns run top down.
  EXPECT_EQ(At("A"), (Rect{0, 160, 300, 40}));
  // The 80 spare units are split 1 to 3 by flexible height, so this one is 20 + 20 high; its
  // bottom is 160 - 20 spacing - 40 = 100.
  EXPECT_EQ(At("B"), (Rect{0, 100, 300, 40}));
  EXPECT_EQ(At("C"), (Rect{0, 0, 300, 80}));
  auto* group = w.Find("Group")->GetComponent<VerticalLayoutGroup>();
  // The preferred height leaves out the flexible share, so it is 120 although the children fill
  // all 200.
  EXPECT_FLOAT_EQ(group->PreferredHeight(300), 40 + 20 + 20 + 2 * 20);
}

TEST_F(LayoutGroupTest, GridFillsRowsAndHonoursAFixedColumnCount) {
  std::string kids;
  // The children's own size of 1 x 1 must not matter, since the grid gives each the cell size.
  for (int i = 0; i < 5; ++i) kids += (i ? "," : "") + Child("C" + std::to_string(i), 1, 1);
  Load(R"({"type": "GridLayoutGroup", "cellSize": [85, 50], "spacing": [15, 10],
           "padding": {"left": 5, "right": 5, "top": 5, "bottom": 5}})", kids);
  // 290 across fits three 85 cells with 15 between.
  EXPECT_EQ(At("C0"), (Rect{5, 145, 85, 50}));
  // The third column starts at 5 + 2 * (85 + 15) = 205, and the top row at 200 - 5 - 50 = 145.
  EXPECT_EQ(At("C2"), (Rect{205, 145, 85, 50}));
  EXPECT_EQ(At("C3"), (Rect{5, 85, 85, 50}));
  auto* grid = w.Find("Group")->GetComponent<GridLayoutGroup>();
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAnchor::UpperRight;
  w.Step();
  // Two columns, 185 wide, pushed to the right: they start at 5 + 290 - 185.
  EXPECT_EQ(At("C1"), (Rect{210, 145, 85, 50}));
  // The fifth child is the first of the third row: 145 - 2 * (50 + 10) = 25. A row that is not
  // full starts at the same x as the others.
  EXPECT_EQ(At("C4"), (Rect{110, 25, 85, 50}));
  EXPECT_FLOAT_EQ(grid->PreferredHeight(300), 5 + 3 * 50 + 2 * 10 + 5);
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
  Load(R"({"type": "HorizontalLayoutGroup", "spacing": 5, "padding": {"left": 10, "right": 10, "top": 4, "bottom": 6}},
          {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"})",
       Child("A", 50, 40) + "," + Child("B", 30, 20));
  // The fitter overrides the 300 x 200 from the scene. Widths add up along the row, but only the
  // tallest child counts for the height. The pivot at the bottom left keeps that corner in place.
  EXPECT_EQ(At("Group"), (Rect{0, 0, 10 + 50 + 5 + 30 + 10, 4 + 40 + 6}));
}

}  // namespace
}  // namespace by
