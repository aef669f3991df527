/*
 * Checks the geometry and colours that images produce, at three levels. The fill and slice tests
 * call Populate on an image that belongs to no object and measure the mesh by bounds, area and
 * texture coordinates. The sprite tests query the shared atlas directly, including its pixels and
 * the log. The last test loads whole canvases and reads the draw list, where colours, group alpha
 * and sorting order come together. The atlas is a singleton, so each test uses sprite names of its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_module.h"

namespace by {
namespace {

// Starts inside out, so that the first vertex sets both corners. An empty mesh leaves lo above hi.
struct Bounds {
  Vec2 lo{1e9f}, hi{-1e9f};
};
Bounds BoundsOf(const UIMesh& m) {
  Bounds b;
  for (auto& v : m.vertices) {
    b.lo = glm::min(b.lo, Vec2(v.position));
    b.hi = glm::max(b.hi, Vec2(v.position));
  }
  return b;
}

class ImageFillTest : public ::testing::Test {
 protected:
  // The rectangle is 100 x 100 around the origin, so edges lie at -50 and 50 and one percent of a
  // linear fill is one unit.
  UIMesh Fill(FillMethod method, int origin, float amount, bool clockwise = true) {
    Image img;
    img.imageType = ImageType::Filled;
    img.fillMethod = method;
    img.fillOrigin = origin;
    img.fillAmount = amount;
    img.fillClockwise = clockwise;
    UIMesh m;
    img.Populate(m, Rect{-50, -50, 100, 100});
    return m;
  }
  test::TestWorld w;
};

TEST_F(ImageFillTest, LinearFillsCoverTheirShareFromTheirOrigin) {
  struct Case { FillMethod method; int origin; float amount; Vec2 lo, hi; };
  // Origin 0 is the left or bottom edge, 1 the right or top one. A vertical 0.6 covers 60 units:
  // from the bottom -50 to 10, from the top 50 down to -10.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, {-50, -50}, {-25, 50}},
      {FillMethod::Horizontal, 1, 0.25f, {25, -50}, {50, 50}},
      {FillMethod::Vertical, 0, 0.6f, {-50, -50}, {50, 10}},
      {FillMethod::Vertical, 1, 0.6f, {-50, -10}, {50, 50}},
      {FillMethod::Horizontal, 0, 1.7f, {-50, -50}, {50, 50}},  // clamped
  };
  for (const Case& c : cases) {
    UIMesh m = Fill(c.method, c.origin, c.amount);
    Bounds b = BoundsOf(m);
    EXPECT_NEAR(b.lo.x, c.lo.x, 1e-3f);
    EXPECT_NEAR(b.lo.y, c.lo.y, 1e-3f);
    EXPECT_NEAR(b.hi.x, c.hi.x, 1e-3f);
    EXPECT_NEAR(b.hi.y, c.hi.y, 1e-3f);
  }
  // An empty fill gives no vertices at all, not a quad of zero width.
  EXPECT_TRUE(Fill(FillMethod::Horizontal, 0, 0).vertices.empty());
}

TEST_F(ImageFillTest, LinearFillCutsTheSpriteTooNotJustTheQuad) {
  UIMesh full = Fill(FillMethod::Horizontal, 0, 1), half = Fill(FillMethod::Horizontal, 0, 0.5f);
  // Vertices 0 and 1 are the two ends of one horizontal edge. If only the quad shrank, the whole
  // sprite would be squeezed into the half and the two spans would be equal.
  float uFull = full.vertices[1].uv.x - full.vertices[0].uv.x, uHalf = half.vertices[1].uv.x - half.vertices[0].uv.x;
  EXPECT_NEAR(uHalf, uFull * 0.5f, 1e-6f);
}

TEST_F(ImageFillTest, RadialFillSweepsFromItsOriginInItsDirection) {
  EXPECT_NEAR(Fill(FillMethod::Radial360, 0, 1).Area(), 10000, 0.5f);
  EXPECT_NEAR(Fill(FillMethod::Radial360, 0, 0.5f).Area(), 5000, 0.5f);
  // An eighth of a turn from the middle of an edge is a triangle with legs of 50 and 50, an area
  // of 1250, which is exactly an eighth of the square.
  EXPECT_NEAR(Fill(FillMethod::Radial360, 3, 0.125f).Area(), 1250, 0.5f);
  // A quarter from the top going clockwise is the top-right quadrant; anticlockwise the top-left one.
  Bounds cw = BoundsOf(Fill(FillMethod::Radial360, 2, 0.25f, true));
  EXPECT_NEAR(cw.lo.x, 0, 1e-3f);
  EXPECT_NEAR(cw.hi.x, 50, 1e-3f);
  EXPECT_NEAR(cw.lo.y, 0, 1e-3f);
  Bounds ccw = BoundsOf(Fill(FillMethod::Radial360, 2, 0.25f, false));
  EXPECT_NEAR(ccw.lo.x, -50, 1e-3f);
  EXPECT_NEAR(ccw.hi.x, 0, 1e-3f);
  // The bounds alone would also fit a triangle in that quadrant; the area shows that the whole
  // quarter is covered.
  EXPECT_NEAR(Fill(FillMethod::Radial360, 2, 0.25f).Area(), 2500, 0.5f);
}

TEST_F(ImageFillTest, SlicedImageKeepsItsCornersAndShrinksThemWhenTooSmall) {
  SpriteAtlas::Get().Register("Test/Frame", RoundedRectPicture(40, 10), Vec4(10));
  Image img;
  img.sprite = "Test/Frame";
  img.imageType = ImageType::Sliced;
  UIMesh m;
  img.Populate(m, Rect{0, 0, 300, 100});
  // Three by three patches, each of two triangles with three indices.
  ASSERT_EQ(m.indices.size(), 9u * 6);
  EXPECT_NEAR(m.Area(), 300 * 100, 0.5f);
  // The bottom-left patch stays 10 x 10 pixels.
  EXPECT_NEAR(m.vertices[2].position.x, 10, 1e-4f);
  // Vertex 2 is the corner of the first patch diagonally opposite the image's own corner, so its
  // position is the size of the border.
  EXPECT_NEAR(m.vertices[2].position.y, 10, 1e-4f);
  m.Clear();
  img.Populate(m, Rect{0, 0, 10, 100});
  // Two borders of 10 do not fit into a width of 10, so they are halved to 5 each and do not
  // overlap.
  EXPECT_NEAR(m.vertices[2].position.x, 5, 1e-4f);
}

TEST_F(ImageFillTest, UnknownSpritesDrawWhiteAndWarnOnce) {
  const Sprite& white = SpriteAtlas::Get().Find("");
  const Sprite& missing = SpriteAtlas::Get().Find("No/Such");
  // A second lookup of the same name, whose result is not needed: it must not add another warning
  // to the log.
  SpriteAtlas::Get().Find("No/Such");
  EXPECT_EQ(missing.uvMin, white.uvMin);
  int warnings = 0;
  for (auto& e : Log::Entries()) warnings += e.message == "Sprite not found: No/Such";
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(SpriteAtlas::Get().Contains("No/Other"));
}

TEST_F(ImageFillTest, ColouredBlocksAreDrawnOnFirstUseInTheirHexColour) {
  SpriteAtlas& atlas = SpriteAtlas::Get();
  // Nothing was registered under this name; the six digits themselves say which colour to draw.
  ASSERT_TRUE(atlas.Contains("UI/Block/8040C0"));
  const Sprite& s = atlas.Find("UI/Block/8040C0");
  EXPECT_EQ(s.size, Vec2(128, 128));
  // The front-left face, shaded, keeps the hue: red twice green, blue three times green.
  Vec2 at = glm::mix(s.uvMin, s.uvMax, Vec2(0.3f, 0.7f)) * float(SpriteAtlas::kPageSize);
  // The page is stored row by row with four bytes a pixel, alpha last, so the pixel's index is row
  // * page size + column, times 4.
  const uint8_t* px = &atlas.pixels()[(size_t(at.y) * SpriteAtlas::kPageSize + size_t(at.x)) * 4];
  EXPECT_EQ(px[3], 255);
  // 80, 40 and C0 are 128, 64 and 192, and shading scales them alike. The tolerance grows with the
  // factor, because a rounding error in green is multiplied too.
  EXPECT_NEAR(px[0], 2 * px[1], 2);
  EXPECT_NEAR(px[2], 3 * px[1], 3);
  // Without this a black pixel would satisfy both ratios.
  EXPECT_GT(px[1], 20);
  // Too few digits, letters that are not hex, one digit too many, and a different prefix.
  for (const char* bad : {"UI/Block/80C0", "UI/Block/80C0GG", "UI/Block/8040C0F", "UI/Blocks/8040C0"})
    EXPECT_FALSE(atlas.Contains(bad)) << bad;
}

TEST(DrawListTest, CanvasGroupAlphaAndStateTintReachTheVerticesInDrawingOrder) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [
    {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
      {"name": "T", "components": [{"type": "Image", "color": [0, 0, 1, 1]}]}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Faded", "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
        {"name": "Img", "components": [{"type": "Image", "color": [1, 0, 0, 0.8]}]}]},
      {"name": "Hidden", "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
        {"name": "Gone", "components": [{"type": "Image"}]}]}]}]})");
  w.Step();
  w.Find("Img")->GetComponent<Image>()->stateTint = Vec4(0.5f, 1, 1, 1);
  UIDrawList list;
  UIModule::Get().BuildDrawList(list);
  // Four vertices for each of the two visible images; the one in the group with alpha 0 adds none.
  ASSERT_EQ(list.overlay.vertices.size(), 8u);
  EXPECT_NEAR(list.overlay.vertices[0].color.r, 0.5f, 1e-6f);
  // Image alpha 0.8 times group alpha 0.5; the state tint leaves alpha alone and halves only red.
  EXPECT_NEAR(list.overlay.vertices[0].color.a, 0.4f, 1e-6f);
  EXPECT_EQ(list.overlay.vertices[4].color, Vec4(0, 0, 1, 1));  // the higher sorting order draws last
  // A default image is 100 units square at the centre of the screen.
  EXPECT_NEAR(list.overlay.vertices[0].position.x, 270 - 50, 1e-3f);
}

}  // namespace
}  // namespace by
