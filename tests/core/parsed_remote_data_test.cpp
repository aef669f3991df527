/*
 * Checks how the remote record's pattern stages and lock mode become parsed data, and what a
 * caller gets when parts of that record are missing or malformed. Apply plants a JSON record,
 * starts the game and then fires the fan-out that runs the parse; Stages asks for a pattern's
 * result, and the log is counted for what was skipped. A result comes from the remote stages, else
 * from the configured ones passed in, else from the kinds the pattern uses.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/game_config.h"
#include "flow_fixture.h"
#include "platform/core/log.h"
#include "production/parsed_remote_data.h"

namespace by {
namespace {

using nlohmann::json;

class PatternStages : public test::FlowFixture {
 protected:
  // The listener is added after the game exists and before the fan-out. Added later, it would miss
  // the event and parsedEvents would stay 0.
  void Apply(const json& remote) {
    SetRemote(remote);
    StartGame();
    Game::ParsedRemoteData().OnParsed.Subscribe([this] { ++parsedEvents; });
    Game::OnNuvoroInitialized();
  }
  // The fixture's kinds go in as the last resort, so a test of that fallback has to fill them
  // before this call.
  std::vector<PatternStage> Stages(const std::string& pattern, const std::vector<PatternStage>& configured = {}) {
    return Game::ParsedRemoteData().PatternStagesData().GetStages(pattern, configured, kinds);
  }
  static std::vector<std::string> Names(const PatternStage& stage) {
    std::vector<std::string> out;
    for (auto& t : stage.CompleteThings) out.push_back(t.Thing->name);
    return out;
  }
  ThingConfigPtr Kind(const std::string& name) { return Game::GameConfig().ThingsOptions->FindByName(name); }

  std::vector<ThingConfigPtr> kinds;
  int parsedEvents = 0;
};

TEST_F(PatternStages, UntilTheFanOutNothingIsParsed) {
  StartGame();
  auto& parsed = Game::ParsedRemoteData();
  EXPECT_FALSE(parsed.IsParsed());
  EXPECT_TRUE(parsed.PatternStagesData().parsedMap().empty());
  EXPECT_EQ(parsed.QuestsBuildingsLockMode(), QuestsBuildingsLockMode::ByChain);
}

TEST_F(PatternStages, RemoteStagesReplaceThePatternsOwnWithTheirMessagesForWhatIsSkipped) {
  json doc = {{"Patterns", {
      {{"Name", "House"}, {"Stages", {
          {{"CompleteThings", {{{"Thing", "Logs"}, {"Factor", 0.5}, {"GenerateChildQuests", true}}, {{"Thing", "Nope"}}}}},
          {{"CompleteThings", json::array()}},
          {{"CompleteThings", {{{"Thing", "Nope2"}}}}}}}},
      {{"Name", ""}, {"Stages", json::array()}},
      {{"Name", "Tower"}},
      {{"Name", "Wall"}, {"Stages", {json::object()}}}}}};
  Apply({{"patternStagesData", doc.dump()}, {"questsBuildingsLockMode", "ByStage"}});
  EXPECT_TRUE(Game::ParsedRemoteData().IsParsed());
  EXPECT_EQ(parsedEvents, 1);
  EXPECT_EQ(Game::ParsedRemoteData().QuestsBuildingsLockMode(), QuestsBuildingsLockMode::ByStage);
  auto house = Stages("House");
  // Three stages go in and two come out. The stage with an empty CompleteThings list is dropped,
  // so the one naming just Nope2 moves up to index 1.
  ASSERT_EQ(house.size(), 2u);
  EXPECT_EQ(Names(house[0]), (std::vector<std::string>{"Logs"}));
  EXPECT_FLOAT_EQ(house[0].CompleteThings[0].Factor, 0.5f);
  EXPECT_TRUE(house[0].CompleteThings[0].GenerateChildQuests);
  // A stage whose things are all unknown stays, with no things.
  EXPECT_TRUE(house[1].CompleteThings.empty());
  // One hit here and one for Nope2 means the count compares more than the beginning, as both
  // messages start alike.
  EXPECT_EQ(Log::CountErrors("Can't  find thing with name: Nope"), 1);
  EXPECT_EQ(Log::CountErrors("Can't  find thing with name: Nope2"), 1);
  // One comes from House's second stage, the other from Wall's object without CompleteThings.
  EXPECT_EQ(Log::CountErrors("Empty Stage in PatternStageData"), 2);
  EXPECT_EQ(Log::CountErrors("ParsedRemotePatternStagesData.Parse wrong stage, pName: House"), 1);
  EXPECT_EQ(Log::CountErrors("ParsedRemotePatternStagesData.Parse miss pattern name"), 1);
  EXPECT_EQ(Log::CountErrors("ParsedRemotePatternStagesData.Parse miss Stages, pName: Tower"), 1);
  EXPECT_EQ(Log::CountErrors("ParsedRemotePatternStagesData.Parse wrong stage, pName: Wall"), 1);
  // A pattern left without a convertible stage keeps its configured stages.
  PatternStage configured;
  configured.CompleteThings.push_back({Kind("Planks"), 1, false, ""});
  auto wall = Stages("Wall", {configured});
  ASSERT_EQ(wall.size(), 1u);
  EXPECT_EQ(Names(wall[0]), (std::vector<std::string>{"Planks"}));
}

TEST_F(PatternStages, APatternWithoutStagesNeedsAThirdOfEveryKindItUses) {
  Apply(json::object());
  // Filling the kinds after the parse is early enough, because the fallback stage is built from
  // the argument of GetStages.
  kinds = {Kind("Logs"), Kind("Stone")};
  auto stages = Stages("Anything");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(Names(stages[0]), (std::vector<std::string>{"Logs", "Stone"}));
  for (auto& t : stages[0].CompleteThings) {
    // The factor is 0.3 and not 1/3: the float comparison tolerates a few last-place units, so
    // 0.3333 would fail.
    EXPECT_FLOAT_EQ(t.Factor, 0.3f);
    EXPECT_TRUE(t.GenerateChildQuests);
  }
}

TEST_F(PatternStages, ABrokenDocumentOrLockModeLeavesTheDefaultsAndStillEndsTheParse) {
  // The first text stops inside an array and cannot be parsed; the second is well formed but names
  // no known mode. Each adds one error, and neither keeps the parsed event from being raised.
  Apply({{"patternStagesData", "{\"Patterns\": ["}, {"questsBuildingsLockMode", "Sideways"}});
  EXPECT_TRUE(Game::ParsedRemoteData().IsParsed());
  EXPECT_EQ(parsedEvents, 1);
  EXPECT_TRUE(Game::ParsedRemoteData().PatternStagesData().parsedMap().empty());
  EXPECT_EQ(Game::ParsedRemoteData().QuestsBuildingsLockMode(), QuestsBuildingsLockMode::ByChain);
  EXPECT_EQ(Log::Errors().size(), 2u);
}

}  // namespace
}  // namespace by
