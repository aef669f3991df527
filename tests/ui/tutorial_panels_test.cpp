// The tutorial's two panels: the show-me-how hint with its finger, and the block whose continue button
// only answers after a moment.
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "ui/quest_visual_block.h"
#include "ui/show_me_how_panel.h"
#include "ui/tutorial_arrow_block.h"

namespace by {
namespace {

// Both panels start inactive and transparent, each with an appearingTime of 0.2, so a test decides
// when they appear and can step the world by known amounts.
class TutorialPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    w.LoadSceneText(R"({"objects": [
      {"name": "Card", "components": [{"type": "QuestVisualBlock"}]},
      {"name": "Hint", "active": false, "components": [{"type": "CanvasGroup", "alpha": 0},
        {"type": "ShowMeHowPanel", "selfCanvas": "Hint", "textMesh": "HintText", "fingerObject": "Finger",
         "questBlock": "Card", "appearingTime": 0.2}],
       "children": [{"name": "HintText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                    {"name": "Finger", "active": false, "components": [{"type": "CanvasGroup"}]}]},
      {"name": "Block", "active": false, "components": [{"type": "CanvasGroup", "alpha": 0},
        {"type": "TutorialArrowBlock", "selfCanvas": "Block", "noThanksGroup": "Continue", "appearingTime": 0.2}],
       "children": [{"name": "Continue", "components": [{"type": "CanvasGroup"}]}]}]})");
    // Hint and Block are inactive at this point, so the walk has to reach inactive objects too;
    // returning true keeps it going after Card, which comes first.
    World::Get().ForEachObject([this](GameObject& go) {
      if (auto* p = go.GetComponent<ShowMeHowPanel>()) hint = p;
      if (auto* p = go.GetComponent<TutorialArrowBlock>()) block = p;
      if (auto* c = go.GetComponent<QuestVisualBlock>()) card = c;
      return true;
    });
  }
  bool Finger() { return hint->FingerShown(); }

  test::TestWorld w;
  ShowMeHowPanel* hint = nullptr;
  TutorialArrowBlock* block = nullptr;
  QuestVisualBlock* card = nullptr;
};

TEST_F(TutorialPanels, TheFingerComesAfterAMomentAndGoesAfterItsTimeOrWhenTheCardIsPressed) {
  hint->SetShowMeHowTutorial("SHOW_ME_HOW", true);
  EXPECT_TRUE(hint->gameObject().activeSelf());
  EXPECT_EQ(w.Find("HintText")->GetComponent<Text>()->text, "Show me how");
  // The finger has to come between 0.7 and 0.8 s. Its two seconds then end between 2.7 and 2.8 s,
  // so it still shows at 2.6 s, and with the half second of fading it is gone by 3.4 s.
  w.StepSeconds(0.7);
  EXPECT_FALSE(Finger());
  w.StepSeconds(0.1);
  EXPECT_TRUE(Finger());
  w.StepSeconds(1.8);
  EXPECT_TRUE(Finger());
  w.StepSeconds(0.8);  // its two seconds, then half a second of fading
  EXPECT_FALSE(Finger());

  hint->SetShowMeHowTutorial("SHOW_ME_HOW", true);
  w.StepSeconds(1);
  ASSERT_TRUE(Finger());
  // Pressed at 1 s, well before the finger's own time runs out, so its absence at 1.6 s has to
  // come from the press.
  card->OnPressed.SafeInvoke();
  w.StepSeconds(0.6);
  EXPECT_FALSE(Finger());
  // Without the finger: the text alone, and the panel goes when hidden.
  hint->SetShowMeHowTutorial("SHOW_ME_HOW", false);
  w.StepSeconds(1);
  EXPECT_FALSE(Finger());
  hint->Hide();
  w.StepSeconds(0.3);
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

TEST_F(TutorialPanels, ContinueAnswersOnlyAfterTheBlocksFirstSecondAndAHalf) {
  int hides = 0;
  block->OnStartHide.Subscribe([&] { ++hides; });
  CanvasGroup* button = block->noThanksGroup.get();
  ASSERT_NE(button, nullptr);
  block->Show();
  w.StepSeconds(1.4);
  EXPECT_FALSE(button->interactable);
  EXPECT_FLOAT_EQ(button->alpha, 0);
  // A press at 1.4 s must be dropped: the 0.3 s that follow would be enough to close the block, as
  // the same step further down shows.
  block->OnPressContinue();
  w.StepSeconds(0.3);
  EXPECT_EQ(hides, 0);
  EXPECT_TRUE(block->gameObject().activeSelf());
  EXPECT_TRUE(button->interactable);
  w.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(button->alpha, 1);
  // The count is read before the world steps again, so the hide has to be announced inside the
  // press itself.
  block->OnPressContinue();
  block->OnPressContinue();  // a second tap while it closes is not a second close
  EXPECT_EQ(hides, 1);
  w.StepSeconds(0.3);
  EXPECT_FALSE(block->gameObject().activeSelf());
  // Shown again: no second wait.
  block->Show();
  // Pressed with no step after Show, so the wait that was served once must not start again.
  block->OnPressContinue();
  EXPECT_EQ(hides, 2);
}

}  // namespace
}  // namespace by
