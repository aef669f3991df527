// The quests panel in the level's interface: the active quest's line and progress, the payment at the
// bar's end and the next quest after the card's finish; and the analytics reports of quests.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "platform/audio/data/audio_output.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "production/things_pattern.h"
#include "quest_kit.h"
#include "quests/quests_controller.h"
#include "sound/sound_event_config.h"
#include "things/back_pack_controller.h"
#include "ui/quests_panel.h"

namespace by::test {
namespace {

// Half the stone as a stage, all of it at the end: two main-building quests of one kind.
QuestLevel StoneTwice() {
  return {{{"Stone", 10}}, {Stage{{{"Stone", 0.5f}}}}, {}, ""};
}

// Whether the silent output started one of the shipped quest-done event's clips.
bool HeardQuestDone() {
  std::vector<std::string> clips;
  for (const auto& set : Resources::Load<SoundEventConfig>("Sounds/QuestDone")->ClipSets)
    for (const auto& clip : set.Clips) clips.push_back(clip->name);
  for (const auto& e : Audio::Silent().record())
    if (e.kind == AudioRecordEntry::Kind::Started && std::find(clips.begin(), clips.end(), e.clip) != clips.end())
      return true;
  return false;
}

struct PanelTest : QuestTest {
  void SetUp() override {
    QuestTest::SetUp();
    reported_ = Sdk::EventReported().Subscribe([this](const nlohmann::json& e) { events.push_back(e); });
  }
  void TearDown() override {
    reported_.Unsubscribe();
    QuestTest::TearDown();
  }
  std::vector<nlohmann::json> events;
  Subscription reported_;
  void LoadWithInterface() {
    Load(StoneTwice());
    // The level's interface, with its quests panel.
    World::Get().Instantiate(Resources::LoadTemplate("Templates/UI/GameUI"));
    WaitForQuests();
    w.Step(2);
  }
  QuestsPanel* Panel() { return World::Get().FindObjectOfType<QuestsPanel>(); }
  void PlaceStone(int count) {
    Give("Stone", count);
    w.Find("Player")->transform().SetPosition(w.Find("MainPattern")->transform().position());
    w.StepSeconds(0.2 * count + 1);
    w.Find("Player")->transform().SetPosition(Vec3(0, 0, -30));
  }
};

TEST_F(PanelTest, ShowsTheActiveQuestPaysItAndMovesOn) {
  PlayerPrefs::SetInt("rewWaTest", 25);
  LoadWithInterface();
  QuestsController& c = *Controller();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->ActiveQuest(), c.ActiveQuest());
  EXPECT_EQ(Panel()->FillText(), "0/5");
  int before = Game::PlayerMoneyController().MoneyCount();
  Audio::SetOutput(nullptr);
  Audio::Silent().ClearRecord();
  PlaceStone(7);
  // The bar filled, the quest was paid with its sound, and after the card's finish the next quest is shown.
  w.StepSeconds(2);
  EXPECT_EQ(Game::PlayerMoneyController().MoneyCount(), before + 25);
  EXPECT_TRUE(HeardQuestDone());
  EXPECT_TRUE(c.QuestChains()[0]->Quests[0]->IsRewardTaken);
  ASSERT_NE(c.ActiveQuest(), nullptr);
  EXPECT_EQ(Describe(*c.ActiveQuest()), "Put Stone 10 g1");
  EXPECT_EQ(Panel()->ActiveQuest(), c.ActiveQuest());
  // Beyond the 5 asked before: 7 placed show as 2 of 5.
  EXPECT_EQ(Panel()->FillText(), "2/5");
  EXPECT_FLOAT_EQ(Panel()->Fill(), 0.4f);
}

TEST_F(PanelTest, ForcefullyHiddenPanelShowsTheQuestItMissedWhenShownAgain) {
  LoadWithInterface();
  QuestsController& c = *Controller();
  Panel()->HideForcefully();
  PlaceStone(5);
  c.ActiveQuest()->MarkAsRewardTaken(true);
  c.GoToNextQuest();
  EXPECT_NE(Panel()->ActiveQuest(), c.ActiveQuest());
  Panel()->ShowForcefully();
  EXPECT_EQ(Panel()->ActiveQuest(), c.ActiveQuest());
}

TEST_F(PanelTest, QuestsAreReportedStartedAndCompletedOnceEach) {
  LoadWithInterface();
  auto reports = [this](const std::string& name) {
    std::vector<std::string> tags;
    for (const auto& e : events)
      if (e["event"] == name) tags.push_back(e["params"]["level"].get<std::string>());
    return tags;
  };
  EXPECT_EQ(reports("level_start"), (std::vector<std::string>{"000_00_PutResourcesOnMain-Stone"}));
  PlaceStone(7);
  w.StepSeconds(2);
  EXPECT_EQ(reports("level_complete"), (std::vector<std::string>{"000_00_PutResourcesOnMain-Stone"}));
  EXPECT_EQ(reports("level_start"),
            (std::vector<std::string>{"000_00_PutResourcesOnMain-Stone", "000_01_PutResourcesOnMain-Stone"}));
  // The same quest shown again after a restart is not reported a second time.
  Load(StoneTwice());
  WaitForQuests();
  EXPECT_EQ(reports("level_start").size(), 2u);
}

}  // namespace
}  // namespace by::test
