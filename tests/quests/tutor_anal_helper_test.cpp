// The tutorial's analytics steps from a level: each reported once for the installation, whatever happens
// again; the first earned reward of a level is the only one looked at.
#include <gtest/gtest.h>

#include "ads/rewarded_controller.h"
#include "core/character_upgrades_controller.h"
#include "core/game.h"
#include "harness/reported_events.h"
#include "quest_kit.h"

namespace by::test {
namespace {

// The recorder is a member of the fixture, so it lives through repeated LoadLevel calls in one
// test and gathers the reports of all of them.
struct TutorAnalHelperTest : QuestTest {
  // Only Logs and Wool are bound to a step name; Stone is left out, so a Stone arrival has nothing
  // to report.
  void LoadLevel() {
    Load({{{"Planks", 4}}, {}, {}, "-", {R"({"name": "Anal", "components": [{"type": "NuvoroTutorAnalHelper",
        "backpackEvents": [{"Thing": "Things/Logs", "addEventName": "030_mining_wood_started"},
                           {"Thing": "Things/Wool", "addEventName": "200_wool_collected"}]}]})"}});
    w.Step(2);
  }
  // Returns the step names in the order they were reported since the test began, not since the
  // last load, so a later expectation repeats the earlier entries. Each event must also belong to
  // the "main" tutorial.
  std::vector<std::string> Steps() const {
    std::vector<std::string> out;
    for (const nlohmann::json& p : events.Params("tutorial_step")) {
      EXPECT_EQ(p["tutorial"], "main");
      out.push_back(p["step"]);
    }
    return out;
  }
  ReportedEvents events;
};

TEST_F(TutorAnalHelperTest, EachStepIsReportedOnceAcrossLevelLoads) {
  LoadLevel();
  Give("Logs", 2);
  Give("Stone", 1);
  auto& upgrades = Game::CharacterUpgradesController();
  upgrades.OnUpgradeIncreased.SafeInvoke(UpgradeType::Backpack);
  // The second Backpack increase adds no entry: the list below holds that step once.
  upgrades.OnUpgradeIncreased.SafeInvoke(UpgradeType::Backpack);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"030_mining_wood_started", "240_uprgade_backpack_level"}));
  // After the new load, Logs stays silent because its step was reported before, while Wool, Speed
  // and MineExtraChance add three entries in the order they happen.
  LoadLevel();
  Give("Logs", 1);
  Give("Wool", 1);
  upgrades.OnUpgradeIncreased.SafeInvoke(UpgradeType::Speed);
  upgrades.OnUpgradeIncreased.SafeInvoke(UpgradeType::MineExtraChance);
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"030_mining_wood_started", "240_uprgade_backpack_level", "200_wool_collected",
                                      "220_upgrade_player_level", "230_upgrade_tool_level"}));
}

TEST_F(TutorAnalHelperTest, OnlyTheFirstEarnedRewardOfALevelCanBeTheFactorySpeedUpStep) {
  auto& rewarded = Game::RewardedController();
  LoadLevel();
  // This reward reports nothing but uses up the level's one look, so the factory reward after it
  // is passed by.
  rewarded.OnRewardedShowed.SafeInvoke(RewardType::BackPack);
  rewarded.OnRewardedShowed.SafeInvoke(RewardType::UpgradeFactory);
  EXPECT_TRUE(Steps().empty());
  LoadLevel();
  rewarded.OnRewardedShowed.SafeInvoke(RewardType::UpgradeSeveralFactories);
  // Another load gives a fresh look, yet the step was already reported by the reward for several
  // factories, so the list keeps one entry.
  LoadLevel();
  rewarded.OnRewardedShowed.SafeInvoke(RewardType::UpgradeFactory);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"210_stairs_factory_upgrade"}));
}

}  // namespace
}  // namespace by::test
