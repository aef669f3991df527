/*
 * Checks how hide tokens decide a panel's alpha and whether it takes input, and how keys become
 * interface texts. The panel tests share one scene whose panel starts shown, and drive it by the
 * addresses of two ints. The text tests use a small file of their own, then the shipped English
 * texts.
 */
#include <gtest/gtest.h>

#include "core/global_constants.h"
#include "harness/test_world.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/localize_text.h"
#include "ui/panel_hider.h"

namespace by {
namespace {

struct Panel : ::testing::Test {
  test::TestWorld w;
  PanelHider* hider = nullptr;
  CanvasGroup* group = nullptr;
  int a = 0, b = 0;  // two token owners
  void SetUp() override {
    w.LoadSceneText(R"({"objects": [{"name": "P", "components": [
        {"type": "CanvasGroup"}, {"type": "PanelHider", "startFromHiden": false}]}]})");
    hider = w.Find("P")->GetComponent<PanelHider>();
    group = w.Find("P")->GetComponent<CanvasGroup>();
  }
};

TEST_F(Panel, TwoTokensKeepItHiddenUntilBothShowAndARepeatedTokenNeedsOneShow) {
  hider->Hide(&a, true);
  // The second Hide with the same token adds nothing: one Show(&a) takes it back, and only the
  // token of b still hides the panel.
  hider->Hide(&a, true);
  hider->Hide(&b, true);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable);
  hider->Show(&a, true);
  EXPECT_EQ(group->alpha, 0);
  hider->Show(&b, true);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_FALSE(hider->HasHideTokens());
}

TEST_F(Panel, FadesAtItsSpeedInGameTime) {
  hider->Hide(&a);
  EXPECT_FALSE(group->interactable);  // at once, before the fade ends
  w.StepSeconds(0.25);
  // Half the alpha is gone after 0.25 s, so a full fade takes about 0.5 s; the next 0.3 s carries
  // it past the end.
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  w.StepSeconds(0.3);
  EXPECT_EQ(group->alpha, 0);
  hider->Show(&a);
  w.StepSeconds(0.25);
  // Input comes back only when the fade in has ended, while Hide takes it away at once.
  EXPECT_FALSE(group->interactable);
  w.StepSeconds(0.3);
  EXPECT_TRUE(hider->IsFullShowed());
  EXPECT_TRUE(group->interactable);
}

TEST_F(Panel, OnAnInactiveObjectTheStateIsSetAtOnce) {
  hider->gameObject().SetActive(false);
  hider->Hide(&a);
  EXPECT_EQ(group->alpha, 0);
  hider->Show(&a);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
}

TEST(LocalizeTextTest, FillsTheTextOfItsObjectFromTheKey) {
  test::TestWorld w;
  w.AddFile("texts/en.json", R"({"BUILD": "Build!"})");
  Sdk::SetLanguage("en");
  w.LoadSceneText(R"({"objects": [{"name": "T", "components": [{"type": "Text", "text": "?"}, {"type": "LocalizeText", "key": "BUILD"}]}]})");
  EXPECT_EQ(w.Find("T")->GetComponent<Text>()->text, "Build!");
  Sdk::SetLanguage("en");
}

TEST(LocalizeTextTest, TheShippedEnglishTextsHoldEveryInterfaceKeyWithItsValue) {
  test::TestWorld w;
  Sdk::SetLanguage("en");
  for (std::string_view k : GlobalConstants::Localize::AllKeys()) {
    std::string key(k);
    std::string text = Sdk::Localize(key, {"7"});
    EXPECT_NE(text, key) << key << " has no text";
    // Every key is given "7", so a 7 in the text shows that it has a place for the value; a place
    // missing or one too many both fail.
    bool takesValue = key.find("CURRENT") != std::string::npos;  // "..._CURRENT" and "CURRENT_SLOTS"
    EXPECT_EQ(text.find('7') != std::string::npos, takesValue) << key << ": " << text;
  }
}

}  // namespace
}  // namespace by
