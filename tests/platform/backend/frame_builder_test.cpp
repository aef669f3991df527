// The draw list built from a small scene: what each kind of scene object turns into, and what is left out.
#include "platform/backend/frame/frame_builder.h"

#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/render/data/renderers.h"
#include "platform/render/data/screen.h"

namespace by {
namespace {

// Given to Screen::SetSize and to the BuildFrame calls alike, so both work from one height. The
// 1.6 expected in the outline test depends on it.
constexpr int kHeight = 200;

// Puts the extra objects into the same JSON array, straight after the Sun. Text that adds objects
// must therefore start with a comma, as the raw strings in the tests do. The three fixed objects
// give the lighting, the view and the sun that the expected values are worked out from.
std::string Scene(const std::string& extraObjects) {
  return R"({"objects": [
    {"name": "Look", "components": [{"type": "SceneRenderSettings", "settings": {"skyColor": [0.1, 0.2, 0.3, 1],
      "fog": false}}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "fieldOfView": 90}]},
    {"name": "Sun", "rotation": [90, 0, 0], "components": [{"type": "Light", "intensity": 2, "color": [1, 0.5, 0.25, 1]}]})" +
         extraObjects + "]}";
}

class FrameBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(100, kHeight); }

  // Loads the scene, runs one frame so that components and transforms are up to date, then builds.
  // The result is a reference to the fixture's own frame_, so a later BuildFrame into frame_
  // changes what the caller is holding.
  const FrameDrawList& Build(const std::string& objects) {
    world_.LoadSceneText(Scene(objects));
    world_.Step();
    BuildFrame(kHeight, frame_);
    return frame_;
  }

  test::TestWorld world_;
  FrameDrawList frame_;
};

TEST_F(FrameBuilderTest, BoxesCarryTheirPlaceColourStyleAndShadowFlag) {
  // Three boxes could be drawn besides the inactive one, and two are left: the green box has alpha
  // 0. The brick stands at the object's position plus its own centre, (1, 2, 3) + (0, 1, 0) = (1,
  // 3, 3).
  const FrameDrawList& f = Build(R"(,
    {"name": "Model", "position": [1, 2, 3], "components": [{"type": "VoxelModel", "castShadows": false, "boxes": [
      {"center": [0, 1, 0], "size": [2, 1, 1], "color": [1, 0, 0, 1], "style": "Brick"},
      {"size": [1, 1, 1], "color": [0, 1, 0, 0]}]}]},
    {"name": "Glass", "components": [{"type": "BoxRenderer", "color": [0, 0, 1, 0.5]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "BoxRenderer"}]})");
  ASSERT_TRUE(f.hasView);
  // The fully transparent box and the inactive object are not drawn.
  ASSERT_EQ(f.boxes.size(), 2u);
  // castsShadow runs parallel to boxes: entry i belongs to box i, so the two sizes have to match.
  ASSERT_EQ(f.castsShadow.size(), 2u);
  // The order of the list is not part of what is tested, so the boxes are told apart by alpha: 1
  // for the brick, 0.5 for the glass.
  const BoxInstance* brick = f.boxes[0].color.a == 1 ? &f.boxes[0] : &f.boxes[1];
  const BoxInstance* glass = brick == &f.boxes[0] ? &f.boxes[1] : &f.boxes[0];
  // Column 3 of the model matrix holds the translation. The length of column 0 is the scale along
  // x, here the box's size of 2.
  EXPECT_EQ(Vec3(brick->model[3]), Vec3(1, 3, 3));
  EXPECT_FLOAT_EQ(glm::length(Vec3(brick->model[0])), 2);
  EXPECT_EQ(brick->params.style, static_cast<float>(BlockStyle::Brick));
  EXPECT_FLOAT_EQ(glass->color.a, 0.5f);
  // The pointer difference gives the box's index, which is then used in the parallel flag list.
  // Only the brick's model turned its shadows off; the glass has the default.
  EXPECT_EQ(f.castsShadow[brick - f.boxes.data()], 0);
  EXPECT_EQ(f.castsShadow[glass - f.boxes.data()], 1);
}

TEST_F(FrameBuilderTest, TintMultipliesTheColours) {
  world_.LoadSceneText(Scene(R"(,
    {"name": "Block", "components": [{"type": "BoxRenderer", "color": [1, 0.5, 1, 1]}]})"));
  // The tint is set after loading and before the step and the build, so it counts in this frame.
  // It multiplies channel by channel: (1, 0.5, 1, 1) * (0.5, 1, 0, 1) = (0.5, 0.5, 0, 1).
  world_.Find("Block")->GetComponent<BoxRenderer>()->tint = Vec4(0.5f, 1, 0, 1);
  world_.Step();
  BuildFrame(kHeight, frame_);
  ASSERT_EQ(frame_.boxes.size(), 1u);
  EXPECT_EQ(frame_.boxes[0].color, Vec4(0.5f, 0.5f, 0, 1));
}

TEST_F(FrameBuilderTest, LightingComesFromTheSunAndTheScenesLook) {
  const FrameDrawList& f = Build("");
  EXPECT_TRUE(f.lighting.sun);
  // Intensity is already multiplied in: (1, 0.5, 0.25) * 2 = (2, 1, 0.5).
  EXPECT_EQ(f.lighting.sunColor, Vec3(2, 1, 0.5f));
  // A turn of 90 degrees about x swings the light's forward axis from +Z to straight down, hence y
  // = -1 within rounding.
  EXPECT_NEAR(f.lighting.sunDirection.y, -1, 1e-5f);
  EXPECT_EQ(f.lighting.skyColor, Vec3(0.1f, 0.2f, 0.3f));
  EXPECT_FALSE(f.lighting.fog);
  EXPECT_TRUE(f.lighting.shadows);
}

// With a 90-degree view 200 pixels high, a pixel at distance 10 is 0.1 units: 3 pixels grow each side by 0.3.
TEST_F(FrameBuilderTest, OutlineHullsGrowByTheirWidthInPixelsAtTheirDistance) {
  // The Outline sits on the parent and the box on its child, so this also shows that an outline
  // reaches the renderers below it.
  const FrameDrawList& f = Build(R"(,
    {"name": "Carried", "components": [{"type": "Outline", "outlineWidth": 3, "outlineColor": [1, 1, 0, 1]}],
     "children": [{"name": "Part", "components": [{"type": "BoxRenderer"}]}]})");
  ASSERT_EQ(f.outlines.size(), 1u);
  // The box is 1 wide and stands 10 from the camera, so the hull is 1 + 2 * 0.3 = 1.6 wide.
  EXPECT_NEAR(glm::length(Vec3(f.outlines[0].model[0])), 1.6f, 1e-4f);
  EXPECT_EQ(f.outlines[0].color, Vec4(1, 1, 0, 1));
  EXPECT_EQ(f.boxes.size(), 1u);  // the box itself is drawn as well
}

TEST_F(FrameBuilderTest, ParticlesAreListedApartFromTheBoxes) {
  // With no emission over time, the burst alone decides the count, and a lifetime of 5 seconds
  // keeps all four alive through the single step.
  const FrameDrawList& f = Build(R"(,
    {"name": "Sparks", "components": [{"type": "ParticleSystem", "burstCount": 4, "rateOverTime": 0,
      "startLifetime": 5, "startSpeed": 0, "startSize": 0.2}]})");
  EXPECT_EQ(f.particles.size(), 4u);
  EXPECT_TRUE(f.boxes.empty());
}

// Writes out its own scene because Scene() puts in a main camera. The block would be drawn if
// there were a view, so the empty box list comes from the missing camera.
TEST_F(FrameBuilderTest, WithoutACameraOnlyTheUiIsListed) {
  world_.LoadSceneText(R"({"objects": [
    {"name": "Block", "components": [{"type": "BoxRenderer"}]},
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Badge", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}, {"type": "Image"}]}]}]})");
  world_.Step();
  BuildFrame(kHeight, frame_);
  EXPECT_FALSE(frame_.hasView);
  EXPECT_TRUE(frame_.boxes.empty());
  // One image is one quad: two triangles, six indices.
  EXPECT_EQ(frame_.ui.overlay.indices.size(), 6u);
  EXPECT_NE(frame_.sprites.pixels, nullptr);
  EXPECT_GT(frame_.sprites.size, 0);
}

TEST_F(FrameBuilderTest, ABuildReplacesTheLastFramesLists) {
  Build(R"(,
    {"name": "Block", "components": [{"type": "BoxRenderer"}]})");
  // The second build runs on an unchanged scene without a step between. If the lists were appended
  // to instead of replaced, both sizes would be 2.
  BuildFrame(kHeight, frame_);
  EXPECT_EQ(frame_.boxes.size(), 1u);
  EXPECT_EQ(frame_.castsShadow.size(), 1u);
}

// A showcase far above the level: its camera films only what stands within its far plane, and only while
// a camera image is on screen.
TEST_F(FrameBuilderTest, TextureCameraFilmsItsShowcaseOnlyWhileAnImageShowsIt) {
  // The texture camera is 3 units in front of Model and its far plane is at 8, so Model is in
  // range while Level, 100 units below, is not. Red and green tell the two boxes apart.
  const std::string objects = R"(,
    {"name": "Level", "components": [{"type": "BoxRenderer", "color": [0, 1, 0, 1]}]},
    {"name": "Model", "position": [0, 100, 0], "components": [{"type": "BoxRenderer", "color": [1, 0, 0, 1]}]},
    {"name": "ShowcaseCamera", "position": [0, 100, -3],
     "components": [{"type": "TextureCamera", "farClipPlane": 8, "width": 64, "height": 32,
                     "backgroundColor": [0.5, 0.5, 0.5, 0.25]}]},
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [
      {"name": "Picture", "active": false, "components": [{"type": "CameraImage"}]}]})";
  const FrameDrawList& hidden = Build(objects);
  // Both forms of "nothing to film" are accepted: no texture view at all, or one that is there but
  // has no view.
  EXPECT_TRUE(!hidden.textureView || !hidden.textureView->hasView);
  EXPECT_EQ(hidden.ui.overlay.indices.size(), 0u);

  // Picture starts inactive, so it is reached through its parent's transform.
  GameObject& picture = world_.Find("UI")->transform().Find("Picture")->gameObject();
  picture.SetActive(true);
  world_.Step();
  BuildFrame(kHeight, frame_);
  ASSERT_TRUE(frame_.textureView && frame_.textureView->hasView);
  const FrameDrawList& view = *frame_.textureView;
  ASSERT_EQ(view.boxes.size(), 1u);
  EXPECT_EQ(view.boxes[0].color, Vec4(1, 0, 0, 1));
  EXPECT_EQ(frame_.boxes.size(), 2u);  // the main view still has both
  EXPECT_EQ(frame_.textureWidth, 64);
  EXPECT_EQ(frame_.textureHeight, 32);
  // backgroundColor is split up: its alpha goes to textureAlpha, and its first three channels
  // become the sky colour of the texture view.
  EXPECT_FLOAT_EQ(frame_.textureAlpha, 0.25f);
  EXPECT_EQ(view.lighting.skyColor, Vec3(0.5f));
  EXPECT_FALSE(view.lighting.shadows);
  // The model at the centre of the texture camera's view.
  Vec4 clip = view.view.viewProj * Vec4(0, 100, 0, 1);
  // After the division by w, (0, 0) is the middle of the picture, so both values must vanish for a
  // point straight ahead.
  EXPECT_NEAR(clip.x / clip.w, 0, 1e-4);
  EXPECT_NEAR(clip.y / clip.w, 0, 1e-4);
  EXPECT_GT(frame_.ui.overlay.indices.size(), 0u);

  picture.SetActive(false);
  world_.Step();
  BuildFrame(kHeight, frame_);
  // Dereferenced without a check: once a texture view has been built it is expected to stay
  // allocated, and only hasView goes back to false.
  EXPECT_FALSE(frame_.textureView->hasView);
}

}  // namespace
}  // namespace by
