/*
 * Checks what the services take from the remote record and what they fall back to when it is
 * empty, holds wrong kinds, contains broken documents or holds null. Apply plants the record
 * before the game starts and then fires the fan-out that hands it to the services. Some fields are
 * plain values, while others hold a whole JSON document as text that a service parses itself, so
 * one bad document does not stop the others.
 */
#include <gtest/gtest.h>

#include "core/ab_controller.h"
#include "core/game.h"
#include "core/gems_math_controller.h"
#include "core/levels_controller.h"
#include "core/nuvoro_game_config.h"
#include "flow_fixture.h"
#include "platform/core/log.h"
#include "production/parsed_remote_data.h"

namespace by {
namespace {

using nlohmann::json;

class Remote : public test::FlowFixture {
 protected:
  void Apply(const json& doc) {
    SetRemote(doc);
    StartGame();
    Game::OnNuvoroInitialized();
  }
  LevelInfoRef Level(const std::string& name) { return Resources::Load<LevelInfo>("Levels/" + name); }
  // Two levels are enough to tell a reward aimed at A1 from one that leaks to A2, and to recognise
  // the local sequence when the remote levels fail.
  void SetUp() override {
    FlowFixture::SetUp();
    SetSequence({{"A1", "A2"}}, {"E1"});
  }
};

TEST_F(Remote, AnEmptyRecordKeepsEveryDefault) {
  Apply(json::object());
  const NuvoroGameConfig& c = NuvoroGameConfig::Remote();
  EXPECT_TRUE(c.levels.empty());
  EXPECT_FLOAT_EQ(c.map_show_popup_edge, 0.1f);
  EXPECT_FLOAT_EQ(c.map_money_per_second, 0.05f);
  EXPECT_FLOAT_EQ(c.map_money_max_time, 1800);
  EXPECT_FLOAT_EQ(c.map_money_tik_seconds, 10);
  EXPECT_FLOAT_EQ(c.factoryMaxProduction, -1);
  EXPECT_EQ(c.useFirstTutorial, 1);
  EXPECT_EQ(c.finishWithAllQuests, 0);
  EXPECT_TRUE(Game::AbController().RemoteData().hideUpgrader);
  EXPECT_FALSE(Game::GemsMathController().RemoteData().useMathOnFinish);
  EXPECT_EQ(Game::GemsMathController().GetLevelReward(*Level("A1")), 100);
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(Remote, FieldsOfTheWrongKindKeepTheirDefaultsAndTheRestIsTaken) {
  // The text "600" is accepted for a number because it reads as one, whereas "zero" and an array
  // are refused. The unknown field is passed over without an error, which is why just two errors
  // are expected in all.
  Apply({{"useFirstTutorial", "zero"}, {"finishWithAllQuests", 1}, {"map_money_max_time", "600"},
         {"disableChests", {1, 2}}, {"abInfo", {{"hideUpgrader", false}}}, {"unknownField", 7}});
  const NuvoroGameConfig& c = NuvoroGameConfig::Remote();
  EXPECT_EQ(c.useFirstTutorial, 1);
  EXPECT_EQ(c.disableChests, 0);
  EXPECT_EQ(c.finishWithAllQuests, 1);
  EXPECT_FLOAT_EQ(c.map_money_max_time, 600);
  // A document given as JSON rather than as its text is taken as that text.
  EXPECT_FALSE(Game::AbController().RemoteData().hideUpgrader);
  EXPECT_EQ(Log::CountErrors("Remote config field has a value of the wrong kind: useFirstTutorial"), 1);
  EXPECT_EQ(Log::CountErrors("Remote config field has a value of the wrong kind: disableChests"), 1);
  EXPECT_EQ(Log::Errors().size(), 2u);
}

TEST_F(Remote, BrokenDocumentsLeaveEveryServiceOnItsDefaultsAndAreLoggedOnceEach) {
  json doc = json::object();
  for (auto* field : {"levels", "gemsData", "abInfo", "interstitialsInfo", "patternStagesData"}) doc[field] = "{broken";
  Apply(doc);
  // Index 1 of the local sequence is A2, so this shows that the broken remote levels replaced
  // nothing.
  EXPECT_EQ(Game::LevelsController().GetLevelInfo(1)->name, "A2");
  EXPECT_TRUE(Game::AbController().RemoteData().hideUpgrader);
  EXPECT_EQ(Game::GemsMathController().GetLevelReward(*Level("A1")), 100);
  EXPECT_TRUE(Game::ParsedRemoteData().IsParsed());
  EXPECT_TRUE(Game::ParsedRemoteData().PatternStagesData().parsedMap().empty());
  int levels = 0, gems = 0, ab = 0, stages = 0;
  for (auto& e : Log::Errors()) {
    // rfind with position 0 tests the beginning alone, and the comparison adds 1 or 0. The rest of
    // each message may hold parser details, so it is not compared.
    levels += e.rfind("Parce levels info, wrong json", 0) == 0;
    gems += e.rfind("GemsMathController: gemsData parse error", 0) == 0;
    ab += e.rfind("ABController: abInfo parse error", 0) == 0;
    stages += e.rfind("ParsedRemotePatternStagesData.Parse error", 0) == 0;
  }
  EXPECT_EQ(levels, 1);
  EXPECT_EQ(gems, 1);
  EXPECT_EQ(ab, 1);
  EXPECT_EQ(stages, 1);
}

TEST_F(Remote, TheRemoteEconomyReplacesRewardsOnlyWhereItSaysSo) {
  // The gems document and the rewards expected with it: finishing A1, finishing A2, and the quests
  // of A1.
  struct Case {
    json gems;
    int finishA1, finishA2, questsA1;
  };
  json levels = {{{"name", "A1"}, {"completionReward", 7}, {"questsReward", 9}}};
  // The flags work separately: with finish alone A1 pays 7 but its quests still pay 100, and with
  // quests alone it is 100 and 9. Without a flag the listed rewards are ignored. The last case
  // sets both flags, but its level entry is empty and changes nothing.
  for (auto& c : std::vector<Case>{
           {{{"useMathOnFinish", true}, {"levels", levels}}, 7, 100, 100},
           {{{"useMathOnQuests", true}, {"levels", levels}}, 100, 100, 9},
           {{{"levels", levels}}, 100, 100, 100},
           {{{"useMathOnFinish", true}, {"useMathOnQuests", true}, {"levels", {json::object()}}}, 100, 100, 100}}) {
    // Every case starts a game of its own, so the one before has to be cleared away first.
    Game::ResetForTests();
    Apply({{"gemsData", c.gems.dump()}});
    auto& gems = Game::GemsMathController();
    EXPECT_EQ(gems.GetLevelReward(*Level("A1")), c.finishA1) << c.gems;
    EXPECT_EQ(gems.GetLevelReward(*Level("A2")), c.finishA2) << c.gems;
    EXPECT_EQ(gems.GetQuestsTotalReward(*Level("A1")), c.questsA1) << c.gems;
  }
}

TEST_F(Remote, ANullDocumentKeepsTheRecordAsItWas) {
  // The text null is valid JSON, so unlike a broken document it gives no error, and the fields
  // keep their defaults.
  Apply({{"gemsData", "null"}, {"abInfo", "null"}});
  EXPECT_TRUE(Game::AbController().RemoteData().hideUpgrader);
  EXPECT_TRUE(Game::GemsMathController().RemoteData().levels.empty());
  EXPECT_TRUE(Log::Errors().empty());
}

}  // namespace
}  // namespace by
