// Renders small scenes offscreen and reads the pixels back, so that a shader or a draw path that breaks
// shows as a wrong colour. Skips where no OpenGL ES 3.0 context can be made.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/backend/frame/frame_builder.h"
#include "platform/render/data/light.h"
#include "platform/render/data/screen.h"
#include "platform/render/gl/gl.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/gl/renderer.h"
#include "platform/render/gl/screenshot.h"

namespace by {
namespace {

constexpr int kWidth = 96, kHeight = 128;

struct Rgb {
  int r, g, b;
};

class ScenePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = gl::OffscreenContext::Create(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << error;
    Screen::SetSize(kWidth, kHeight);
  }

  // A blue sky, a sun from above and behind the camera, the camera 6 units back looking at the origin.
  static std::string Scene(const std::string& extraObjects, bool shadows = false) {
    return R"({"objects": [
      {"name": "Look", "components": [{"type": "SceneRenderSettings", "settings": {
        "fog": false, "skyColor": [0.2, 0.3, 0.9, 1], "ambientLight": [0.5, 0.5, 0.5, 1]}}]},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -5.2], "rotation": [30, 0, 0],
       "components": [{"type": "Camera", "fieldOfView": 40}]},
      {"name": "Sun", "rotation": [50, 20, 0], "components": [{"type": "Light", "intensity": 1, "shadows": )" +
           std::string(shadows ? "true" : "false") + R"(}]})" + extraObjects + "]}";
  }

  // The world at `sceneScale` of the output's resolution.
  gl::Frame Draw(float sceneScale = 1) {
    world_.Step();
    renderer_ = std::make_unique<gl::SceneRenderer>();
    FrameDrawList frame;
    BuildFrame(kHeight, frame);
    renderer_->Render(frame, gl::RenderTarget{kWidth, kHeight, sceneScale});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return gl::ReadFrame(kWidth, kHeight);
  }

  // Screen coordinates from the top left.
  static Rgb At(const gl::Frame& f, int x, int y) {
    const uint8_t* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
    return {p[0], p[1], p[2]};
  }

  std::unique_ptr<gl::OffscreenContext> context_;
  test::TestWorld world_;
  std::unique_ptr<gl::SceneRenderer> renderer_;
};

constexpr const char* kRedBlock = R"(,
  {"name": "Block", "components": [{"type": "BoxRenderer", "size": [2, 2, 2], "color": [0.9, 0.1, 0.1, 1]}]})";

TEST_F(ScenePixels, BlockShowsInItsColourOverTheSky) {
  world_.LoadSceneText(Scene(kRedBlock));
  gl::Frame f = Draw();
  ASSERT_EQ(f.rgba.size(), static_cast<size_t>(kWidth * kHeight * 4));
  Rgb centre = At(f, kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 100);
  EXPECT_GT(centre.r, 3 * centre.g) << "block pixel " << centre.r << "," << centre.g << "," << centre.b;
  EXPECT_GT(centre.r, 3 * centre.b);
  // The corners are the sky, exactly its colour.
  for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
    Rgb sky = At(f, x, y);
    EXPECT_NEAR(sky.r, 51, 2);
    EXPECT_NEAR(sky.g, 77, 2);
    EXPECT_NEAR(sky.b, 230, 2);
  }
  EXPECT_TRUE(world_.Errors().empty()) << world_.Errors().front();
}

TEST_F(ScenePixels, TopFaceIsLitBrighterThanTheFrontFace) {
  world_.LoadSceneText(Scene(kRedBlock));
  gl::Frame f = Draw();
  // From above and in front the top face fills the upper part of the block and the front face the lower.
  int column = kWidth / 2, top = -1, bottom = -1;
  for (int y = 0; y < kHeight; ++y)
    if (At(f, column, y).b < 150) (top < 0 ? top = y : 0), bottom = y;
  ASSERT_GT(bottom - top, 20) << "the block is not drawn";
  Rgb upper = At(f, column, top + (bottom - top) / 6), lower = At(f, column, bottom - (bottom - top) / 6);
  EXPECT_GT(upper.r, lower.r + 10) << "top " << upper.r << " front " << lower.r;
}

TEST_F(ScenePixels, OutlineRingsTheOutlinedBlock) {
  world_.LoadSceneText(Scene(R"(,
    {"name": "Block", "components": [
      {"type": "BoxRenderer", "size": [1, 1, 1], "color": [0.9, 0.1, 0.1, 1]},
      {"type": "Outline", "outlineColor": [1, 1, 0, 1], "outlineWidth": 4}]})"));
  gl::Frame f = Draw();
  // Walking left from the centre: red block, then yellow outline, then sky.
  int y = kHeight / 2, x = kWidth / 2;
  while (x > 0 && At(f, x, y).r > 100 && At(f, x, y).g < 100) --x;
  Rgb rim = At(f, x - 1, y);
  EXPECT_GT(rim.r, 150);
  EXPECT_GT(rim.g, 150) << "no yellow outline at x=" << x - 1;
  EXPECT_LT(rim.b, 100);
}

TEST_F(ScenePixels, ShadowDarkensTheGroundBehindTheBlock) {
  world_.LoadSceneText(Scene(R"(,
    {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "GroundTiles", "size": [40, 40],
      "color": [0.5, 0.8, 0.4, 1]}]},
    {"name": "Block", "position": [0, 0.5, 0], "components": [{"type": "BoxRenderer", "size": [1, 3, 1],
      "color": [0.9, 0.1, 0.1, 1]}]})",
                             true));
  gl::Frame withShadow = Draw();
  // The darkest ground pixel with the sun's shadows is far darker than any without them.
  auto darkestGreen = [&](const gl::Frame& f) {
    int darkest = 255;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (Rgb c = At(f, x, y); c.g > c.r && c.g > c.b) darkest = std::min(darkest, c.g);
    return darkest;
  };
  int shadowed = darkestGreen(withShadow);
  for (auto* light : world_.world().FindObjectsOfType<Light>()) light->shadows = false;
  int unshadowed = darkestGreen(Draw());
  EXPECT_LT(shadowed + 20, unshadowed);
}

// A green badge over the red block, drawn with the world at full and at a quarter of the resolution:
// the overlay UI is drawn at the output's own, so the badge's edge falls sharply between two pixels.
TEST_F(ScenePixels, OverlayImageDrawsSharpOverTheWorldAtEverySceneScale) {
  std::string objects = kRedBlock;
  objects += R"(,
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Badge", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 0], "sizeDelta": [20, 20]},
        {"type": "Image", "color": [0, 1, 0, 1]}]}]})";
  world_.LoadSceneText(Scene(objects));
  for (float scale : {1.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    gl::Frame f = Draw(scale);
    Rgb centre = At(f, kWidth / 2, kHeight / 2);
    EXPECT_LT(centre.r, 10);
    EXPECT_GT(centre.g, 245);
    int top = kHeight / 2 - 10, above = top - 1;
    for (int x = kWidth / 2 - 8; x <= kWidth / 2 + 8; ++x) {
      EXPECT_GT(At(f, x, top).g, 245) << x;
      EXPECT_LT(At(f, x, top).r, 10) << x;
      EXPECT_GT(At(f, x, above).r, 100) << x;
      EXPECT_LT(At(f, x, above).g, 100) << x;
    }
    // Beside the badge, the block; in the corners, the sky.
    EXPECT_GT(At(f, kWidth / 2, kHeight / 2 + 14).r, 100);
    EXPECT_NEAR(At(f, 0, 0).b, 230, 2);
  }
}

// The stretched world is made of blocks of equal pixels: at a quarter, the block's outline on the sky
// steps four pixels at a time.
TEST_F(ScenePixels, LowerSceneScaleDrawsTheWorldAtThatResolution) {
  world_.LoadSceneText(Scene(kRedBlock));
  auto leftEdges = [&](const gl::Frame& f) {
    std::set<int> edges;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (At(f, x, y).r > 100) {
          edges.insert(x);
          break;
        }
    return edges.size();
  };
  size_t full = leftEdges(Draw(1)), quarter = leftEdges(Draw(0.25f));
  EXPECT_GT(full, quarter);
  EXPECT_GT(quarter, 0u);
}

// A model on a showcase far above the level (red over yellow), filmed by its texture camera into a camera
// image in the middle of a green panel: the model shows in the image the right way up, the panel through
// its see-through background, and nothing of the model without the image.
TEST_F(ScenePixels, CameraImageShowsTheShowcaseModelOverItsPanel) {
  world_.LoadSceneText(Scene(R"(,
    {"name": "Model", "position": [0, 100, 0], "components": [{"type": "VoxelModel", "boxes": [
      {"center": [0, 0.25, 0], "size": [1, 0.5, 1], "color": [0.9, 0.1, 0.1, 1]},
      {"center": [0, -0.25, 0], "size": [1, 0.5, 1], "color": [0.9, 0.9, 0.1, 1]}]}]},
    {"name": "ShowcaseCamera", "position": [0, 100, -3],
     "components": [{"type": "TextureCamera", "fieldOfView": 40, "width": 64, "height": 64}]},
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 0], "sizeDelta": [80, 80]},
        {"type": "Image", "color": [0.1, 0.8, 0.1, 1]}], "children": [
        {"name": "Picture", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
           "anchoredPosition": [0, 0], "sizeDelta": [60, 60]},
          {"type": "CameraImage"}]}]}]})"));
  gl::Frame f = Draw();
  // The model fills about half the image: its corners are the panel, seen through the background.
  Rgb corner = At(f, kWidth / 2 - 27, kHeight / 2 - 27);
  EXPECT_GT(corner.g, 150) << corner.r << "," << corner.g << "," << corner.b;
  EXPECT_LT(corner.r, 60);
  // Red above the centre, yellow below it.
  Rgb upper = At(f, kWidth / 2, kHeight / 2 - 8), lower = At(f, kWidth / 2, kHeight / 2 + 8);
  EXPECT_GT(upper.r, 3 * upper.g) << "upper " << upper.r << "," << upper.g << "," << upper.b;
  EXPECT_GT(lower.g, 100) << "lower " << lower.r << "," << lower.g << "," << lower.b;
  EXPECT_GT(lower.r, 100);
  EXPECT_LT(lower.b, 60);

  world_.Find("Picture")->SetActive(false);
  gl::Frame without = Draw();
  Rgb plain = At(without, kWidth / 2, kHeight / 2);
  EXPECT_GT(plain.g, 150);
  EXPECT_LT(plain.r, 60);
  EXPECT_TRUE(world_.Errors().empty()) << world_.Errors().front();
}

}  // namespace
}  // namespace by
