/*
 * Checks layout fitting, component lookup, box merging, rotation and pooled effects against small
 * numbers that can be worked out by hand. The first safe-area test calls a plain calculation,
 * while each of the others builds its own TestWorld, so no scene objects are meant to carry over
 * between tests. Where behaviour unfolds over frames, the test steps that world and then reads
 * component fields, active flags or logged errors.
 */
#include <gtest/gtest.h>

#include "core/mesh_combiner.h"
#include "core/objects_pool.h"
#include "core/objects_pool_helper.h"
#include "core/quaternion_extensions.h"
#include "core/transform_helpers.h"
#include "harness/test_world.h"
#include "platform/anim/particles.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/renderers.h"
#include "platform/render/data/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "ui/canvas_safe_area.h"
#include "ui/ui_extensions.h"

namespace by {
namespace {

// An empty component: the lookup test needs a type to add, and the rotation test needs something
// to start its coroutine on.
struct Turner : Behaviour {};
BY_COMPONENT(Turner);

TEST(SafeArea, OffsetsScaleFromScreenPixelsToTheParentsUnits) {
  // A 1080x1920 phone with a 90 px notch at the top and 60 px at the bottom, on a 540-unit wide canvas.
  Rect safe{0, 60, 1080, 1920 - 60 - 90};
  // One unit is 1080 / 540 = 2 pixels, so the 60 px strip becomes 30 and the 90 px notch 45. The
  // top value is negative because offsetMax moves the upper corner inwards.
  auto o = ComputeSafeAreaOffsets(safe, {1080, 1920}, 540);
  EXPECT_EQ(o.offsetMin, Vec2(0, 30));
  EXPECT_EQ(o.offsetMax, Vec2(0, -45));
}

TEST(SafeArea, ReverterUndoesTheFitForAFullScreenChild) {
  test::TestWorld w;
  GameObject* go = w.world().CreateObject("R");
  auto* rect = go->AddComponent<RectTransform>();
  SetOffsets(*rect, {10, 30}, {-10, -45});
  // The size delta is offsetMax minus offsetMin: -10 - 10 = -20 and -45 - 30 = -75. The position
  // is the midpoint of the two offsets, (30 - 45) / 2 = -7.5 in height.
  EXPECT_EQ(rect->sizeDelta, Vec2(-20, -75));
  EXPECT_EQ(rect->anchoredPosition, Vec2(0, -7.5f));
}

TEST(UIExtensionsTest, ASpriteKeepsItsAspectInsideTheSmallerSideOfTheBox) {
  test::TestWorld w;
  ASSERT_TRUE(SpriteAtlas::Get().Register("Test/Wide", Picture(40, 20)));
  auto* image = w.world().CreateObject("I")->AddComponent<Image>();
  auto* rect = GetOrAddComponent<RectTransform>(&image->gameObject());
  rect->sizeDelta = Vec2(100, 60);
  UIExtensions::SetSpriteWithFit(*image, "");  // no sprite: nothing changes
  EXPECT_EQ(rect->sizeDelta, Vec2(100, 60));
  UIExtensions::SetSpriteWithFit(*image, "Test/Wide");
  // The box's smaller side, 60, becomes the sprite's longer side, and the 40x20 picture then gives
  // a height of 30. Filling the whole 100x60 box would have given 100x50 instead.
  EXPECT_EQ(rect->sizeDelta, Vec2(60, 30));
  EXPECT_EQ(image->sprite, "Test/Wide");
  // A given original box wins over the image's current size.
  UIExtensions::SetSpriteWithFit(*image, "Test/Wide", Vec2(200, 300));
  // The rect is 60x30 by now, so fitting to its current size would shrink it to 30x15. The smaller
  // side of the given box is 200, hence 200x100.
  EXPECT_EQ(rect->sizeDelta, Vec2(200, 100));
}

TEST(UIExtensionsTest, WorldPointsMapThroughTheMainCameraIntoCanvasUnits) {
  test::TestWorld w;
  Screen::SetSize(1080, 1920);
  w.Step();
  w.world().CreateObject("Cam")->AddComponent<Camera>();
  GameObject* ui = w.world().CreateObject("Canvas");
  auto* canvas = ui->AddComponent<Canvas>();
  ui->AddComponent<CanvasScaler>()->referenceResolution = Vec2(540, 960);  // two pixels per unit
  // The expectations below divide pixels by 2, so they mean nothing unless this scale holds.
  ASSERT_FLOAT_EQ(canvas->scaleFactor(), 2);
  // A point straight ahead of the camera falls on the middle of the screen, pixel (540, 960),
  // which is (270, 480) in canvas units.
  Vec2 ahead = UIExtensions::WorldToAnchored(*canvas, Vec3(0, 0, 10));
  EXPECT_NEAR(ahead.x, 270, 1e-3);
  EXPECT_NEAR(ahead.y, 480, 1e-3);
  // Taking the expected pixel from the camera itself keeps the test independent of the field of
  // view; only the conversion to units is checked.
  Vec3 right = Camera::main()->WorldToScreenPoint(Vec3(2, 0, 10));
  EXPECT_NEAR(UIExtensions::WorldToAnchored(*canvas, Vec3(2, 0, 10)).x, right.x / 2, 1e-3);
}

TEST(GetOrAddComponentTest, GivesTheComponentThereOrAddsOneAndNoneForNoObject) {
  test::TestWorld w;
  GameObject* go = w.world().CreateObject("G");
  EXPECT_EQ(GetOrAddComponent<Turner>(nullptr), nullptr);
  Turner* added = GetOrAddComponent<Turner>(go);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(GetOrAddComponent<Turner>(go), added);
  // The count shows that the second call found the first component and did not add another beside
  // it.
  EXPECT_EQ(go->GetComponents<Turner>().size(), 1u);
}

TEST(MeshCombinerTest, GathersTheChildrensBoxesInPlaceAndHidesTheChildren) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Group", "position": [10, 0, 0], "components": [{"type": "MeshCombiner"}],
    "children": [
      {"name": "Turned", "position": [1, 0, 0], "rotation": [0, 90, 0],
       "components": [{"type": "BoxRenderer", "size": [1, 2, 3], "center": [0, 0, 1]}]},
      {"name": "Pair", "position": [0, 2, 0], "scale": [2, 2, 2], "components": [{"type": "VoxelModel", "boxes": [
        {"center": [0, 0, 0], "size": [1, 1, 1]}, {"center": [1, 0, 0], "size": [1, 1, 1], "style": "Stone"}]}]},
      {"name": "Off", "active": false, "components": [{"type": "BoxRenderer"}]},
      {"name": "Empty"}]}]})");
  // Both children are looked up before the step that hides them, so the later checks do not rely
  // on finding inactive objects.
  GameObject* turned = w.Find("Turned");
  GameObject* pair = w.Find("Pair");
  w.Step();
  auto* model = w.Find("Group")->GetComponent<VoxelModel>();
  ASSERT_NE(model, nullptr);
  // Turned gives one box and Pair two; the inactive Off adds none, even though it has a renderer.
  ASSERT_EQ(model->boxes.size(), 3u);
  auto near = [](Vec3 a, Vec3 b) { return glm::length(a - b) < 1e-4f; };
  EXPECT_TRUE(near(model->boxes[0].center, Vec3(2, 0, 0))) << model->boxes[0].center.x;  // the turn moves +z to +x
  // A quarter turn about y swaps the x and z extents, so (1, 2, 3) becomes (3, 2, 1). The group's
  // own x of 10 appears in no centre, because the boxes are stored relative to the group.
  EXPECT_TRUE(near(model->boxes[0].size, Vec3(3, 2, 1)));
  EXPECT_TRUE(near(model->boxes[1].center, Vec3(0, 2, 0)));
  EXPECT_TRUE(near(model->boxes[1].size, Vec3(2, 2, 2)));
  // Pair's scale applies to the box centre before its position is added: (1, 0, 0) * 2 + (0, 2, 0)
  // = (2, 2, 0).
  EXPECT_TRUE(near(model->boxes[2].center, Vec3(2, 2, 0)));
  EXPECT_EQ(model->boxes[2].style, BlockStyle::Stone);
  EXPECT_FALSE(turned->activeSelf());
  EXPECT_FALSE(pair->activeSelf());
  // An object with nothing to merge is left active.
  EXPECT_TRUE(w.Find("Empty")->activeSelf());
  EXPECT_TRUE(w.Find("Group")->activeInHierarchy());
}

TEST(QuaternionSmoothing, ClosesOnTheTargetAndReturnsItWhenClose) {
  test::TestWorld w;
  w.Step();
  Quat target = Euler(0, 90, 0);
  Quat q = kIdentity;
  float velocity = 0;
  float last = Angle(q, target);
  for (int i = 0; i < 120; ++i) {
    q = QuaternionExtensions::SmoothDamp(q, target, velocity, 0.3f);
    float now = Angle(q, target);
    // The angle may not grow from one call to the next beyond a rounding allowance, so swinging
    // past the target and back would fail.
    EXPECT_LE(now, last + 1e-3f);
    last = now;
  }
  EXPECT_LT(last, 1.0f);
  // The comparison is exact: starting on the target must give the target itself, whatever velocity
  // the loop left behind.
  EXPECT_EQ(QuaternionExtensions::SmoothDamp(target, target, velocity, 0.3f), target);
}

TEST(RotateToDirection, TurnsAtMostSpeedDegreesPerSecondAndStopsWithinOneDegree) {
  test::TestWorld w;
  GameObject* go = w.world().CreateObject("T");
  auto* t = go->AddComponent<Turner>();
  auto h = t->StartCoroutine(TransformHelpers::RotateToDirection(go->transform(), Vec3(1, 0, 0), 90));
  w.StepSeconds(0.5);
  // At 90 degrees per second, half a second covers 45 of the 90 degrees; the tolerance of 3 leaves
  // room for whole frames.
  EXPECT_NEAR(Angle(go->transform().forward(), kForward), 45, 3);
  w.StepSeconds(0.6);
  // After 1.1 seconds in all, the one-second turn must have ended the coroutine by itself.
  EXPECT_FALSE(h.running());
  EXPECT_LE(Angle(go->transform().forward(), Vec3(1, 0, 0)), 1.0f);
}

TEST(ParticleWatch, PushesTheEffectBackOnceItsParticlesDied) {
  test::TestWorld w;
  w.AddFile("Templates/Puff.json",
            R"({"name": "Puff", "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false, "rateOverTime": 0, "startLifetime": 0.5, "burstCount": 5}]})");
  auto puff = Resources::LoadTemplate("Templates/Puff");
  GameObject* fx = ObjectsPool::Pop(puff);
  fx->GetComponent<ParticleSystem>()->Play();
  ObjectsPoolHelper::AutoPushToPoolParticle(fx);
  // The burst's particles live 0.5 seconds, so they are still alive at 0.4. By 1.4 both the
  // duration and the lifetime have run out, even added together.
  w.StepSeconds(0.4);
  EXPECT_TRUE(fx->activeSelf());
  w.StepSeconds(1.0);
  EXPECT_FALSE(fx->activeSelf());
  // Getting the same object back shows that it was returned to the pool and not merely switched
  // off.
  EXPECT_EQ(ObjectsPool::Pop(puff), fx);
  ObjectsPoolHelper::AutoPushToPoolParticle(static_cast<GameObject*>(nullptr));
  ObjectsPoolHelper::AutoPushToPoolParticle(w.world().CreateObject("Plain"));
  // A null object and one without particles each log one error. The list is compared whole, so the
  // normal run above must have logged nothing.
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"Can't overwatch null object!", "Can't overwatch non particle object!"}));
}

}  // namespace
}  // namespace by
