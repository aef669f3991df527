#include <gtest/gtest.h>

#include "core/canvas_safe_area.h"
#include "core/objects_pool.h"
#include "core/objects_pool_helper.h"
#include "core/quaternion_extensions.h"
#include "core/transform_helpers.h"
#include "harness/test_world.h"
#include "platform/anim/particles.h"
#include "platform/ui/rect_transform.h"

namespace by {
namespace {

TEST(SafeArea, OffsetsScaleFromScreenPixelsToTheParentsUnits) {
  // A 1080x1920 phone with a 90 px notch at the top and 60 px at the bottom, on a 540-unit wide canvas.
  Rect safe{0, 60, 1080, 1920 - 60 - 90};
  auto o = ComputeSafeAreaOffsets(safe, {1080, 1920}, 540);
  EXPECT_EQ(o.offsetMin, Vec2(0, 30));
  EXPECT_EQ(o.offsetMax, Vec2(0, -45));
}

TEST(SafeArea, ReverterUndoesTheFitForAFullScreenChild) {
  test::TestWorld w;
  GameObject* go = w.world().CreateObject("R");
  auto* rect = go->AddComponent<RectTransform>();
  SetOffsets(*rect, {10, 30}, {-10, -45});
  EXPECT_EQ(rect->sizeDelta, Vec2(-20, -75));
  EXPECT_EQ(rect->anchoredPosition, Vec2(0, -7.5f));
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
    EXPECT_LE(now, last + 1e-3f);
    last = now;
  }
  EXPECT_LT(last, 1.0f);
  EXPECT_EQ(QuaternionExtensions::SmoothDamp(target, target, velocity, 0.3f), target);
}

struct Turner : Behaviour {};
BY_COMPONENT(Turner);

TEST(RotateToDirection, TurnsAtMostSpeedDegreesPerSecondAndStopsWithinOneDegree) {
  test::TestWorld w;
  GameObject* go = w.world().CreateObject("T");
  auto* t = go->AddComponent<Turner>();
  auto h = t->StartCoroutine(TransformHelpers::RotateToDirection(go->transform(), Vec3(1, 0, 0), 90));
  w.StepSeconds(0.5);
  EXPECT_NEAR(Angle(go->transform().forward(), kForward), 45, 3);
  w.StepSeconds(0.6);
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
  w.StepSeconds(0.4);
  EXPECT_TRUE(fx->activeSelf());
  w.StepSeconds(1.0);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(ObjectsPool::Pop(puff), fx);
  ObjectsPoolHelper::AutoPushToPoolParticle(static_cast<GameObject*>(nullptr));
  ObjectsPoolHelper::AutoPushToPoolParticle(w.world().CreateObject("Plain"));
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"Can't overwatch null object!", "Can't overwatch non particle object!"}));
}

}  // namespace
}  // namespace by
