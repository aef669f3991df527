/*
 * Loads the help block with the player just below, exactly at and well past its opening level, and
 * checks that the button, the text and the icon's greyscale agree on whether it is locked.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/player_data.h"
#include "harness/test_world.h"
#include "platform/sdk/sdk.h"
#include "ui/insufficient_funds_help_block.h"

namespace by {
namespace {

TEST(InsufficientFundsHelp, BelowItsLevelTheBlockSaysFromWhichLevelItOpens) {
  struct Case {
    int index;
    bool locked;
  };
  for (Case c : {Case{2, true}, Case{3, false}, Case{7, false}}) {
    test::TestWorld w;
    Sdk::Reset();
    Game::ResetForTests();
    w.AddFile("texts/en.json", R"({"AVAILEABLE_ON_CURRENT": "From level {0}"})");
    Game::Init();
    // Set before the scene loads, because the checks follow the load with no frame stepped
    // between.
    Game::PlayerData().SetCurrentLevelIndex(c.index);
    w.LoadSceneText(R"({"objects": [{"name": "Help", "components": [
        {"type": "InsufficientFundsHelpBlock", "sinceLevel": 3, "buttonObject": "Button", "sinceText": "Since",
         "iconImage": "Icon"}],
      "children": [{"name": "Button"}, {"name": "Since", "components": [{"type": "Text"}]},
                   {"name": "Icon", "components": [{"type": "Image"}]}]}]})");
    auto* block = World::Get().FindObjectOfType<InsufficientFundsHelpBlock>();
    EXPECT_EQ(block->buttonObject->activeSelf(), !c.locked) << c.index;
    EXPECT_EQ(block->sinceText->gameObject().activeSelf(), c.locked) << c.index;
    EXPECT_EQ(block->iconImage->grayscale, c.locked) << c.index;
    if (c.locked) {
      // Levels are indexed from zero but shown from one, so a sinceLevel of 3 reads as level 4.
      EXPECT_EQ(block->sinceText->text, "From level 4");
    }
    Game::ResetForTests();
    Sdk::Reset();
  }
}

}  // namespace
}  // namespace by
