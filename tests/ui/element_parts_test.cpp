// The interface's small elements made at run time (the running boosts' circles, the rewarded buttons
// over offers in the world): a part laid over the whole element is drawn at the element's size.
#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/test_world.h"
#include "harness/ui_lookup.h"
#include "platform/render/data/screen.h"
#include "platform/ui/rect_transform.h"

namespace by::element_parts {
namespace {

TEST(ElementParts, APartStretchedOverItsElementCoversExactlyTheElement) {
  struct Case {
    const char* element;
    const char* part;
  } cases[] = {
      {"AspectElement", "AspectRing"},
      {"RewardedFlowing", "RewardedFlowingBody"},
      {"GeneratorOffer", "GeneratorOfferBody"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    test::TestWorld w;
    Game::ResetForTests();
    Screen::SetSize(540, 960);  // half the interface's reference size
    w.LoadSceneText(
        std::string(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Element", "template": "Templates/UI/)") +
        c.element + R"("}]}]})");
    w.Step(2);
    GameObject* part = test::FindAny(c.part);
    ASSERT_NE(part, nullptr);
    Rect outer = test::ScreenRect(*test::FindAny("Element")->GetComponent<RectTransform>());
    Rect inner = test::ScreenRect(*part->GetComponent<RectTransform>());
    EXPECT_GT(outer.width, 0);
    EXPECT_NEAR(inner.x, outer.x, 0.5f);
    EXPECT_NEAR(inner.y, outer.y, 0.5f);
    EXPECT_NEAR(inner.width, outer.width, 0.5f);
    EXPECT_NEAR(inner.height, outer.height, 0.5f);
  }
  Game::ResetForTests();
}

}  // namespace
}  // namespace by::element_parts
