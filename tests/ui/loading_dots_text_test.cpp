/*
 * Records the caption each time it changes while game time runs, then stops the time scale and
 * checks that two more seconds leave it as it was.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "ui/loading_dots_text.h"

namespace by {
namespace {

TEST(LoadingDots, StepsThroughTheDotsOnGameTimeAndStartsOver) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Caption", "components": [{"type": "Text"},
    {"type": "LoadingDotsText", "text": "Caption", "dotsCount": 2, "delayBetweenDots": 0.5}]}]})");
  auto* text = World::Get().FindObjectOfType<Text>();
  std::vector<std::string> seen;
  // Long enough for four 0.5-second stages: one dot, two dots, none, one again.
  for (int i = 0; i < 60 * 2; ++i) {
    w.Step();
    if (seen.empty() || seen.back() != text->text) seen.push_back(text->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"加载中.", "加载中..", "加载中", "加载中."}));
  Time::setTimeScale(0);
  w.StepSeconds(2);
  EXPECT_EQ(text->text, "加载中.");
}

}  // namespace
}  // namespace by
