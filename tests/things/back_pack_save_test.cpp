// The player's backpack kept with the level: saved while the level is played and loaded again in the next
// run.
#include "core/game_config.h"
#include "core/saves_controller.h"
#include "unit_scene.h"

namespace by {
namespace {

using test::ExpectNear;

// After Restart a test must call LoadLevel again before it uses pack, since the old world, with
// everything in it, has been reset.
struct BackPackSave : test::UnitScene {
  void LoadLevel() {
    Load(R"({"name": "Level", "components": [{"type": "TestLevel"}]})",
         R"(, "components": [{"type": "BackPackController", "savable": true, "keepsDifferentTypes": true}])");
  }
  // A new run of the program on the same data folder.
  void Restart() {
    // The old game and world go first and Init comes last, after the data has restarted, so the
    // new run begins on what the previous one left.
    Game::ResetForTests();
    World::Reset();
    data.Restart();
    Game::Init();
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (auto& t : pack->MyThings()) out.push_back(t->Config()->name);
    return out;
  }
};

// Logs, Planks, Logs are saved as a count for each kind, in the order the kinds first appear: Logs
// 2, Planks 1. The load therefore gives Logs, Logs, Planks; the mixed order is not kept.
TEST_F(BackPackSave, TheStackRoundTripsThroughARestartGroupedByKind) {
  LoadLevel();
  Fill("Logs", 1);
  Fill("Planks", 1);
  Fill("Logs", 1);
  w.StepSeconds(2.1);  // the level's auto-save
  const BackPackSaveData* saved = FindEntry(Game::SavesController().ActiveSaveData().BackPacks, "PlayerBpck");
  ASSERT_NE(saved, nullptr);
  ASSERT_TRUE(saved->SavedThings);
  EXPECT_EQ(*saved->SavedThings, (std::vector<BackPackSaveData::ThingsInfo>{{"Logs", 2}, {"Planks", 1}}));

  Restart();
  LoadLevel();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Logs", "Logs", "Planks"}));
  w.StepSeconds(1.5);
  for (int i = 0; i < 3; ++i)
    ExpectNear(pack->MyThings()[i]->Position(), pack->Root().TransformPoint(pack->GetOffset(i)), 1e-3f);
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST_F(BackPackSave, SavedThingsOfAKindTheGameNoLongerHasAreDroppedWithOneLogLine) {
  LoadLevel();
  // Clearing the log first means the lines counted below come from this load alone.
  Log::Clear();
  // "Gone" stands in two entries but may log only once, and the Logs between them must still load.
  pack->LoadSaveData({std::vector<BackPackSaveData::ThingsInfo>{{"Gone", 3}, {"Logs", 1}, {"Gone", 2}}},
                     *Game::GameConfig().ThingsOptions);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Logs"}));
  std::vector<std::string> lines;
  for (const LogEntry& e : Log::Entries())
    if (e.message.find("Gone") != std::string::npos) lines.push_back(e.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"Backpack PlayerBpck: saved things of unknown kind \"Gone\" dropped"}));
}

TEST_F(BackPackSave, AFinishedLevelLeavesTheNextOneAnEmptyBackpack) {
  LoadLevel();
  Fill("Wool", 4);
  w.Find("Level")->GetComponent<test::TestLevel>()->FinishLevel();
  Restart();
  LoadLevel();
  EXPECT_TRUE(pack->IsEmpty());
}

TEST_F(BackPackSave, BackpacksThatAreNotSavableAreNeitherSavedNorLoaded) {
  Load(R"({"name": "Level", "components": [{"type": "TestLevel"}]})");
  // The planted entry tells both faults apart: a load would put Logs in the backpack, a save would
  // replace Logs with Stone.
  Game::SavesController().ActiveSaveData().AddBackPack("PlayerBpck", {std::vector<BackPackSaveData::ThingsInfo>{{"Logs", 3}}});
  Fill("Stone", 2);
  w.StepSeconds(2.1);
  const BackPackSaveData* saved = FindEntry(Game::SavesController().ActiveSaveData().BackPacks, "PlayerBpck");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->SavedThings->front().ThingName, "Logs");  // untouched
  EXPECT_EQ(pack->CountOfThings(Kind("Logs").get()), 0);
}

}  // namespace
}  // namespace by
