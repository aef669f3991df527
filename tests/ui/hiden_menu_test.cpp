/*
 * Sends finger presses through the input queue to check that a short three-finger tap switches the
 * menu's content on and off, and separately that a setter component writes its float into an
 * Animator whenever it is enabled.
 */
#include <gtest/gtest.h>

#include "core/animator_parametr_setter.h"
#include "harness/test_world.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "ui/hiden_menu.h"

namespace by {
namespace {

struct HiddenMenu : ::testing::Test {
  test::TestWorld w;
  GameObject* content = nullptr;
  void SetUp() override {
    w.LoadSceneText(R"({"objects": [
        {"name": "Menu", "components": [{"type": "HidenMenu", "content": "Content"}]},
        {"name": "Content", "active": false}]})");
    // The content starts inactive, so the tests reach it through the menu's own reference.
    content = World::Get().FindObjectOfType<HidenMenu>()->content.get();
    w.Step();
  }
  void Tap(int fingers, double holdSeconds) {
    // Three fingers land at x 100, 200 and 300, all queued before time moves on.
    for (int id = 1; id <= fingers; ++id) Input::Get().PushPointerDown(id, Vec2(100.0f * id, 300));
    w.StepSeconds(holdSeconds);
    for (int id = 1; id <= fingers; ++id) Input::Get().PushPointerUp(id, Vec2(100.0f * id, 300));
    w.Step(2);
  }
};

TEST_F(HiddenMenu, AShortThreeFingerTapTogglesTheContent) {
  ASSERT_NE(content, nullptr);
  Tap(3, 0.3);
  EXPECT_TRUE(content->activeSelf());
  Tap(3, 0.3);
  EXPECT_FALSE(content->activeSelf());
}

TEST_F(HiddenMenu, LongHoldsAndOtherFingerCountsDoNothing) {
  Tap(3, 0.8);
  // Checked after each tap, so two wrong toggles could not cancel out.
  EXPECT_FALSE(content->activeSelf());
  Tap(2, 0.2);
  EXPECT_FALSE(content->activeSelf());
}

TEST(AnimatorParametrSetterTest, SetsItsFloatsWhenEnabled) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "A", "components": [
      {"type": "Animator", "parameters": [{"name": "Speed", "type": "Float"}]},
      {"type": "AnimatorParametrSetter", "floatParams": [{"ParamName": "Speed", "Value": 2.5}]}]}]})");
  auto* animator = w.Find("A")->GetComponent<Animator>();
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  // Zeroing the value proves that enabling again writes 2.5, not that it was left from loading.
  animator->SetFloat("Speed", 0);
  auto* setter = w.Find("A")->GetComponent<AnimatorParametrSetter>();
  setter->SetEnabled(false);
  setter->SetEnabled(true);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
}

}  // namespace
}  // namespace by
