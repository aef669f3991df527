/*
 * Loads small scenes written as JSON text into a test world, steps it and compares the resulting
 * corners and positions with hand-computed screen pixels. The scaler cases need no scene; the
 * layout cases go from canvas units through the canvas scale to pixels, and the anchor cases go
 * from a world point through the camera to the canvas. Corners and positions are read after a
 * Step, because a change to a transform, target, screen size or safe area shows up in the layout
 * only then. The last test checks the camera conversions against each other, with no canvas
 * involved.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/world_anchor.h"

namespace by {
namespace {

// Corner 0 is the bottom left and corner 2 the top right, so these two are enough to pin down an
// unrotated rectangle.
void ExpectRect(RectTransform* rt, Vec2 lo, Vec2 hi) {
  Vec3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, lo.x, 1e-3f);
  EXPECT_NEAR(c[0].y, lo.y, 1e-3f);
  EXPECT_NEAR(c[2].x, hi.x, 1e-3f);
  EXPECT_NEAR(c[2].y, hi.y, 1e-3f);
}

TEST(CanvasScalerTest, ScaleFollowsWidthHeightOrBothInLogSpace) {
  struct Case { Vec2 screen; float match; float scale; };
  const Case cases[] = {
      {{540, 960}, 0, 0.5f},      // half the reference either way
      {{1080, 960}, 0, 1.0f},     // width decides
      {{1080, 960}, 1, 0.5f},     // height decides
      {{2160, 960}, 0.5f, 1.0f},  // 2x wider and 2x lower cancel out
  };
  // In the last case the ratios are 2160 / 1080 = 2 and 960 / 1920 = 0.5. Mixed half and half as
  // logarithms they give 2^0.5 * 0.5^0.5 = 1, where a plain average would give 1.25.
  CanvasScaler scaler;
  scaler.referenceResolution = {1080, 1920};
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(c.screen), c.scale) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // By the shorter side, a portrait reference keeps its size on a landscape screen, whatever the mix.
  scaler.screenMatchMode = ScreenMatchMode::MatchShorterSide;
  // The shorter side is divided by 1080, the shorter side of the reference. The third case has
  // match 1, which by height would give 1080 / 1920, so its 1.0 shows that the mix is ignored.
  const Case shorter[] = {{{540, 960}, 0, 0.5f}, {{960, 540}, 0, 0.5f}, {{2160, 1080}, 1, 1.0f}, {{1200, 700}, 0, 700.0f / 1080}};
  for (const Case& c : shorter)
    EXPECT_FLOAT_EQ(scaler.ScaleFor(c.screen), c.scale) << c.screen.x << "x" << c.screen.y << " by the shorter side";
  // With a constant pixel size the scale factor is returned as it is; the same screen gave 0.5
  // above.
  scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2;
  EXPECT_FLOAT_EQ(scaler.ScaleFor({540, 960}), 2);
}

class CanvasLayoutTest : public ::testing::Test {
 protected:
  // The text is pasted into the canvas's children array, so several objects need commas between
  // them. The Step lays them out before a test reads any corners.
  void Load(const std::string& children) {
    w.LoadSceneText(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}], "children": [)" + children + "]}]}");
    w.Step();
  }
  RectTransform* Rt(const std::string& name) { return w.Find(name)->GetComponent<RectTransform>(); }
  test::TestWorld w;
};

TEST_F(CanvasLayoutTest, AnchorsPivotsAndOffsetsPlaceRectsInScreenPixels) {
  // The canvas is 1080 x 1920 units on a 540 x 960 screen: half a pixel per unit.
  Load(R"(
    {"name": "Full", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
    {"name": "TopRight", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
      "pivot": [1, 1], "anchoredPosition": [-20, -40], "sizeDelta": [200, 100]}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
      "pivot": [0.5, 0], "anchoredPosition": [0, 100], "sizeDelta": [-100, 60]}],
      "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}]}]})");
  ExpectRect(Rt("Full"), {0, 0}, {540, 960});
  // Anchor and pivot are both the top right corner, (540, 960). The offset of -20, -40 units
  // becomes -10, -20 pixels and the size 100 x 50.
  ExpectRect(Rt("TopRight"), {540 - 10 - 100, 960 - 20 - 50}, {530, 940});
  // With stretched anchors sizeDelta is added to the anchored span: 1080 - 100 = 980 units, or 490
  // pixels, centred by the pivot between 25 and 515. The bottom is 100 units up, which is 50
  // pixels.
  ExpectRect(Rt("Bar"), {25, 50}, {515, 80});
  // Anchors refer to the parent's rectangle, not the canvas: half of the bar's 490 pixels is 245,
  // and 25 + 245 = 270.
  ExpectRect(Rt("Fill"), {25, 50}, {270, 80});
}

TEST_F(CanvasLayoutTest, ResizingTheScreenRelaysOutAndMovingTheTransformMovesTheRect) {
  Load(R"({"name": "Box", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
    "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [100, 100]}]})");
  ExpectRect(Rt("Box"), {50, 50}, {100, 100});
  w.Find("Box")->transform().Translate({10, 0, 0});  // screen pixels: 20 canvas units
  w.Step();
  // The Step turns the moved transform back into an anchored position, 100 + 20 units. Without
  // that the next layout would put the box back where it was.
  EXPECT_NEAR(Rt("Box")->anchoredPosition.x, 120, 1e-3f);
  // The screen now matches the reference, so one unit is one pixel and the box shows at its unit
  // position and size.
  Screen::SetSize(1080, 1920);
  w.Step();
  ExpectRect(Rt("Box"), {120, 100}, {220, 200});
}

TEST_F(CanvasLayoutTest, StretchInsetsAndSafeArea) {
  Load(R"({"name": "Safe", "components": [{"type": "SafeArea"}], "children": [
    {"name": "Inset", "components": [{"type": "RectTransform", "pivot": [0.2, 0.7]}]}]})");
  // The insets are left, bottom, right and top, in canvas units. The pivot is off centre on
  // purpose: it must not change where the edges end up.
  Rt("Inset")->Stretch(10, 20, 30, 40);
  Screen::SetSafeArea(Rect{0, 40, 540, 880});  // a notch at the top, a bar at the bottom
  w.Step();
  ExpectRect(Rt("Safe"), {0, 40}, {540, 920});
  // Measured from the safe rectangle and halved to pixels: 0 + 5, 40 + 10, 540 - 15 and 920 - 20.
  ExpectRect(Rt("Inset"), {5, 50}, {525, 900});
}

TEST_F(CanvasLayoutTest, WorldAnchorFollowsItsTargetOnScreenAndHidesBehindTheCamera) {
  w.LoadSceneText(R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Target", "position": [0, 0, 0]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "WorldAnchor", "target": "Target", "screenOffset": [0, 30]},
        {"type": "Image"}]}]}]})");
  w.Step();
  Vec3 p = w.Find("Label")->transform().position();
  // The target lies straight ahead of the camera, so it shows at the middle of the 540 x 960
  // screen. This canvas has no scaler, so the offset of 30 is 30 pixels.
  EXPECT_NEAR(p.x, 270, 1e-2f);
  EXPECT_NEAR(p.y, 480 + 30, 1e-2f);
  UIDrawList list;
  UIModule::Get().BuildDrawList(list);
  // One image is one quad: two triangles, six indices.
  EXPECT_EQ(list.overlay.indices.size(), 6u);
  // The camera stands at z -10 and looks along +z, so z -20 is 10 units behind it.
  w.Find("Target")->transform().SetPosition({0, 0, -20});
  w.Step();
  EXPECT_TRUE(w.Find("Label")->GetComponent<WorldAnchor>()->behindCamera());
  // The same list is passed again, so a build has to replace what the previous one left in it.
  UIModule::Get().BuildDrawList(list);
  EXPECT_TRUE(list.overlay.indices.empty());
}

TEST_F(CanvasLayoutTest, WorldAnchorKeptOnScreenSlidesInWhileItsPointIsOnTheScreen) {
  w.LoadSceneText(R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Target"},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Board", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
        {"type": "WorldAnchor", "target": "Target", "keepOnScreen": true}, {"type": "Image"}]}]}]})");
  struct Case {
    Vec2 point;  // where the target shows
    Vec2 centre;  // where the board's centre goes
  };
  // The board reaches 100 pixels to each side of its centre and 50 up and down. At x 30 its left
  // edge would be at -70, so it moves right by 70 to 100. At (530, 950) it would reach 630 and
  // 1000, so it moves by -90 and -40 to (440, 910).
  const std::vector<Case> cases = {
      {{270, 480}, {270, 480}},  // fully on the screen: where its point is
      {{30, 480}, {100, 480}},   // at the left edge: slid right by what was cut
      {{530, 950}, {440, 910}},  // in the top right corner: slid in on both axes
      {{-40, 480}, {-40, 480}},  // its point off the screen: left where it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    // The third component is the distance in front of the camera; 10 puts the target on the plane
    // z = 0.
    w.Find("Target")->transform().SetPosition(Camera::main()->ScreenToWorldPoint({c.point.x, c.point.y, 10}));
    w.Step();
    Vec3 p = w.Find("Board")->transform().position();
    EXPECT_NEAR(p.x, c.centre.x, 1e-2f);
    EXPECT_NEAR(p.y, c.centre.y, 1e-2f);
  }
}

TEST(ScreenConversionTest, CameraPointsRoundTrip) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Main", "position": [3, 4, -10], "rotation": [20, 30, 0],
    "components": [{"type": "Camera", "fieldOfView": 50}]}]})");
  Camera* cam = Camera::main();
  // The camera has no MainCamera tag here, yet main() has to return it. The assert ends the test
  // before a null pointer is used.
  ASSERT_NE(cam, nullptr);
  Vec3 world(1, 2, 3);
  // The z of a screen point is its depth in front of the camera. The way back needs it, since x
  // and y alone only fix a ray.
  Vec3 screen = cam->WorldToScreenPoint(world);
  Vec3 back = cam->ScreenToWorldPoint(screen);
  EXPECT_NEAR(glm::length(back - world), 0, 1e-3f);
  Ray ray = cam->ScreenPointToRay(Vec2(screen));
  Vec3 toWorld = glm::normalize(world - ray.origin);
  // For two unit vectors the dot product reaches 1 only when they point the same way, so the ray
  // passes through the world point.
  EXPECT_NEAR(glm::dot(toWorld, ray.direction), 1, 1e-5f);
  // The screen centre looks straight ahead.
  Vec3 ahead = cam->transform().position() + cam->transform().forward() * 7.0f;
  Vec3 centre = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(centre.x, 270, 1e-2f);
  EXPECT_NEAR(centre.y, 480, 1e-2f);
  EXPECT_NEAR(centre.z, 7, 1e-4f);
}

}  // namespace
}  // namespace by
