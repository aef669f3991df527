// The upgrade quest, against the upgrades service: done at once when the upgrade was bought before,
// passed over while it cannot be paid.
#include <gtest/gtest.h>

#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "quest_kit.h"
#include "quests/quests_controller.h"
#include "quests/upgrade_quest.h"

namespace by::test {
namespace {

struct UpgradeQuestTest : QuestTest {
  // The put quest lists the upgrade quest among its generated quests, which places the upgrade
  // quest in a chain beside the active one. Both configs are added before Load, whose level text
  // names the put quest.
  void LoadLevel() {
    w.AddFile("Quests/TestUpgrade.json", R"({"type": "UpgradeCharacteristicsQuestConfig",
        "upgrades": [{"UpgradeType": "Speed", "UpgradeLevel": 1}],
        "visualsInfo": [{"UpgradeDescription": "SPEED_WITH_CURRENT", "UpgradeType": "Speed", "UpgradeIcon": "UI/Coin"}]})");
    w.AddFile("Quests/TestPutUpgrade.json",
              R"({"type": "PutResourcesOnMainBuildingQuestConfig", "generatedQuests": ["Quests/TestUpgrade"]})");
    Load({{{"Stone", 3}}, {Stage{{{"Stone", 1.0f}}}}, {}, R"({"questsGenerator": {"initialQuestConfig": "Quests/TestPutUpgrade"}})"});
    WaitForQuests();
  }
  // Reaches the quest through its chain because it need not be the active one. Nothing is checked
  // here, so call it only after LoadLevel.
  BaseQuest& UpgradeQuest() { return *Controller()->QuestChains()[0]->Quests[0]; }
};

TEST_F(UpgradeQuestTest, UnaffordableUpgradeIsPassedOverAndStaysOpen) {
  LoadLevel();
  ASSERT_STREQ(UpgradeQuest().KindName(), "UpgradeCharacteristicsQuest");
  // Passed over means the put quest is active while the upgrade quest is neither completed nor
  // rewarded.
  EXPECT_EQ(Describe(*Controller()->ActiveQuest()), "Put Stone 3 g1");
  EXPECT_FALSE(UpgradeQuest().IsCompleted());
  EXPECT_FALSE(UpgradeQuest().IsRewardTaken);
  EXPECT_EQ(UpgradeQuest().GetQuestIcon(), "UI/Coin");
}

TEST_F(UpgradeQuestTest, UpgradeBoughtBeforeCompletesTheQuestAtInitialisation) {
  // The purchase has to come before the load, since the quest looks for it when initialised.
  ASSERT_TRUE(Game::CharacterUpgradesController().UpgradeCharacteristics(UpgradeType::Speed, false));
  LoadLevel();
  EXPECT_TRUE(UpgradeQuest().IsCompleted());
}

}  // namespace
}  // namespace by::test
