/*
 * Turns positions in the level sequence into levels, biomes and visible numbers, and checks the
 * results, first for sequences the fixture lays out and then for ones a remote JSON list replaces.
 * Each test sets its sequence before starting the game, then asks the levels controller either by
 * explicit position or through the index stored in the player data. The remote tests inherit the
 * same helpers and add a later step: the game starts first, and the list takes effect when the SDK
 * callback is invoked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "flow_fixture.h"
#include "platform/core/log.h"

namespace by {
namespace {

class LevelSequence : public test::FlowFixture {
 protected:
  LevelsController& Levels() { return Game::LevelsController(); }
  // A null level becomes a marker string, so a gap in the sequence shows up as a mismatch in the
  // compared lists and not as a null dereference.
  std::string NameAt(int p) {
    auto l = Levels().GetLevelInfo(p);
    return l ? l->name : "<none>";
  }
  std::vector<std::string> Names(int count) {
    std::vector<std::string> out;
    for (int p = 0; p < count; ++p) out.push_back(NameAt(p));
    return out;
  }
  // The calls without a position, such as GetDesiredLevelInfo() and GetActiveBiomIndex(), answer
  // for the index stored here.
  void SetIndex(int i) { Game::PlayerData().SetCurrentLevelIndex(i); }
};

TEST_F(LevelSequence, GameBiomesOnceThenTheEndgameBiomeForEver) {
  SetSequence({{"A1", "A2", "A3"}, {"B1", "B2"}}, {"E1", "E2"});
  StartGame();
  // The five game levels fill positions 0 to 4. From 5 on the endgame list repeats, so position 7
  // is entry (7 - 5) % 2 = 0, which is E1 again.
  EXPECT_EQ(Names(8), (std::vector<std::string>{"A1", "A2", "A3", "B1", "B2", "E1", "E2", "E1"}));
  std::vector<int> biomOf;
  for (int p = 0; p < 8; ++p) biomOf.push_back(Levels().GetActiveBiomIndex(p));
  // The endgame biome's index is one past the last game biome, here 2, and stays there however
  // often its levels repeat.
  EXPECT_EQ(biomOf, (std::vector<int>{0, 0, 0, 1, 1, 2, 2, 2}));
  EXPECT_EQ(Levels().GetBiomOfLevel(Levels().GetLevelInfo(4))->Name, "Biom2");
  EXPECT_EQ(Levels().GetBiomOfLevel(Levels().GetLevelInfo(6))->Name, "Endgame");
  SetIndex(3);
  EXPECT_EQ(Levels().GetDesiredLevelInfo()->name, "B1");
  EXPECT_EQ(Levels().GetActiveBiomIndex(), 1);
}

TEST_F(LevelSequence, WorldMapVisitsTakePositionsButNoVisibleNumbers) {
  SetSequence({{"A1", "Map1", "A2"}, {"B1"}}, {"E1", "Map2"});
  StartGame();
  // The visible number of a position is the count of levels before it that are not world maps. B1
  // at position 3 has A1 and A2 before it and gets 2; Map1 at position 1 and A2 at position 2 both
  // get 1.
  std::vector<int> visual;
  for (int p = 0; p <= 8; ++p) visual.push_back(Levels().GetVisualLevelId(p));
  // Positions: A1 Map1 A2 B1 E1 Map2 E1 Map2 ...
  EXPECT_EQ(visual, (std::vector<int>{0, 1, 1, 2, 3, 4, 4, 5, 5}));
  EXPECT_EQ(Levels().GetVisualLevelId(-3), 0);
  // Biome starts are visible numbers, not positions: B1 sits at position 3 but its biome starts at
  // 2, because Map1 is not counted. An index past the game biomes gives the total of their
  // numbered levels, 3.
  EXPECT_EQ(Levels().GetBiomStartLevelIndex(0), 0);
  EXPECT_EQ(Levels().GetBiomStartLevelIndex(1), 2);
  EXPECT_EQ(Levels().GetBiomStartLevelIndex(7), 3);
}

// The number is counted per pass over the lists, so it must agree with counting position by position,
// and answer at once for the largest index.
TEST_F(LevelSequence, VisibleNumbersFarAlongTheSequenceAgreeWithCountingOneByOne) {
  for (bool endgame : {true, false}) {
    SetSequence({{"A1", "Map1", "A2"}, {"B1"}}, endgame ? std::vector<std::string>{"E1", "Map2", "E2"}
                                                         : std::vector<std::string>{});
    StartGame();
    int counted = 0;
    for (int p = 0; p < 40; ++p) {
      // Compared before the level at p is counted, since a level's number covers only those ahead
      // of it.
      ASSERT_EQ(Levels().GetVisualLevelId(p), counted) << "position " << p << (endgame ? "" : " without endgame");
      if (Levels().GetLevelInfo(p)->GameType != GameType::MapMeta) ++counted;
    }
    constexpr int kMax = std::numeric_limits<int>::max();
    // Past the 4 game positions (3 numbered), whole passes of 3 with 2 numbered each, or of the game's 4.
    long long rest = kMax - 4LL;
    // The last term counts the numbered levels in the unfinished pass. For E1 Map2 E2 the counts
    // before each entry are 0, 1, 1, hence the minimum with 1; for A1 Map1 A2 B1 they are 0, 1, 1,
    // 2. With the endgame, rest is 2147483643 and divides by 3 exactly, so the result is 3 +
    // 715827881 * 2 = 1431655765, which still fits an int.
    long long expected = endgame ? 3 + rest / 3 * 2 + std::min<long long>(rest % 3, 1)
                                 : 3 + rest / 4 * 3 + std::vector<int>{0, 1, 1, 2}[rest % 4];
    EXPECT_EQ(Levels().GetVisualLevelId(kMax), expected);
    Restart();
  }
}

TEST_F(LevelSequence, ShowsMapBeforeFromTheFirstWorldMapLevelOn) {
  SetSequence({{"A1", "A2", "Map1"}, {"B1"}}, {"E1"});
  StartGame();
  // Index 2 is the map level itself and already counts. Index 9 lies far into an endgame without a
  // map and still gives true, so one map anywhere up to the index is enough.
  for (auto [index, shows] : std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {3, true}, {9, true}}) {
    SetIndex(index);
    EXPECT_EQ(Levels().ShowsMapBefore(), shows) << "index " << index;
  }
}

TEST_F(LevelSequence, CompleteCurrentAdvancesAndStoresTheIndexExceptOnTheStartUpScene) {
  SetSequence({{"A1", "A2"}}, {"E1"});
  StartGame();
  // The active scene decides: on "Init" no level is being played, so completing must leave the
  // index at 0.
  w.LoadSceneText(R"({"objects": []})", "Init");
  Levels().CompleteCurrent();
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 0);
  w.LoadSceneText(R"({"objects": []})", "A1");
  Levels().CompleteCurrent();
  EXPECT_EQ(Game::PlayerData().CurrentLevelIndex(), 1);
  EXPECT_EQ(StoredInt(PlayerData::CURRENT_LEVEL_INDEX), 1);
  // A single event for two calls shows that the one made on "Init" wrote nothing at all.
  ASSERT_EQ(Events("level_index").size(), 1u);
  EXPECT_EQ(Events("level_index")[0]["index"], 1);
}

TEST_F(LevelSequence, AnEmptyEndgameBiomeRepeatsTheGameLevels) {
  SetSequence({{"A1", "A2"}, {"B1"}}, {});
  StartGame();
  EXPECT_EQ(Names(5), (std::vector<std::string>{"A1", "A2", "B1", "A1", "A2"}));
  // Saves are keyed by the biome whose level is played, not by the missing endgame biome.
  for (int p = 0; p < 7; ++p) {
    auto biom = Levels().GetBiomOfLevel(Levels().GetLevelInfo(p));
    int index = Levels().GetActiveBiomIndex(p);
    ASSERT_LT(index, static_cast<int>(Levels().GameBioms().size())) << "position " << p;
    EXPECT_EQ(Levels().GameBioms()[index], biom) << "position " << p;
  }
  // Three levels repeat, so index 5 is entry 5 % 3 = 2, B1, and the biome is 1.
  SetIndex(5);
  EXPECT_EQ(Levels().GetActiveBiomIndex(), 1);
}

TEST_F(LevelSequence, NoLevelsAtAllMapsToNothing) {
  SetSequence({}, {});
  StartGame();
  EXPECT_EQ(Levels().GetLevelInfo(0), nullptr);
  // With no biomes to index, the answer is 0 for whatever position is asked.
  EXPECT_EQ(Levels().GetActiveBiomIndex(3), 0);
}

// ---- the remote list ----

class RemoteLevels : public LevelSequence {
 protected:
  void SetUp() override {
    LevelSequence::SetUp();
    SetSequence({{"A1", "A2", "A3"}, {"B1", "B2"}}, {"E1", "E2"});
    AddLevel("X1");
    AddLevel("X2");
    // Levels in the build but in no biome.
    nlohmann::json config = nlohmann::json::parse(*Resources::ReadFile("GameConfig.json"));
    config["LevelsConfig"]["additionLevelsInBuild"] = {"Levels/X1", "Levels/X2"};
    w.AddFile("GameConfig.json", config.dump());
  }
  // A JSON string is passed on as raw text, which lets a test feed malformed documents; other
  // values are serialised first.
  void ApplyRemote(const nlohmann::json& levels) {
    SetRemote({{"levels", levels.is_string() ? levels.get<std::string>() : levels.dump()}});
    StartGame();
    Game::OnNuvoroInitialized();
  }
};

TEST_F(RemoteLevels, ReplacesTheSequenceSkippingUnknownNamesAndEmptyBiomes) {
  ApplyRemote({{"GameBioms", {{{"Name", "R1"}, {"Levels", {"X2", "Nope", "A1"}}},
                              {{"Name", ""}, {"Levels", {"A2"}}},
                              {{"Name", "R2"}, {"Levels", nlohmann::json::array()}},
                              {{"Name", "R3"}}}},
               {"EndgameBiom", {{"Name", "RE"}, {"Levels", {"X1"}}}}});
  EXPECT_EQ(Names(4), (std::vector<std::string>{"X2", "A1", "X1", "X1"}));
  EXPECT_EQ(Log::CountErrors("Parce levels info, unnown: Nope"), 1);
  // One error each for the biome without a name, the one with an empty list and the one with no
  // list.
  EXPECT_EQ(Log::CountErrors("Parce levels info, empty biome!"), 3);
  EXPECT_EQ(Levels().GameBioms().size(), 1u);
}

TEST_F(RemoteLevels, ABiomeOfUnknownNamesOccupiesNoPositions) {
  ApplyRemote({{"GameBioms", {{{"Name", "R1"}, {"Levels", {"Nope1", "Nope2"}}}, {{"Name", "R2"}, {"Levels", {"B2"}}}}}});
  EXPECT_EQ(Names(3), (std::vector<std::string>{"B2", "E1", "E2"}));
  // R1 lost all its levels but keeps its place in the biome list, so B2 at position 0 belongs to
  // biome 1. The document has no endgame entry, so the built-in E1 and E2 follow.
  EXPECT_EQ(Levels().GetActiveBiomIndex(0), 1);
  EXPECT_EQ(Log::CountErrors("Parce levels info, unnown: Nope2"), 1);
}

TEST_F(RemoteLevels, AnEndgameBiomeWithoutAResolvedLevelKeepsTheBuiltInOne) {
  ApplyRemote({{"EndgameBiom", {{"Name", "RE"}, {"Levels", {"Nope"}}}}});
  EXPECT_EQ(Log::CountErrors("Parce levels info, unnown: Nope"), 1);
  EXPECT_EQ(Log::CountErrors("Parce levels info, empty end biome!"), 1);
  EXPECT_EQ(Names(7), (std::vector<std::string>{"A1", "A2", "A3", "B1", "B2", "E1", "E2"}));
}

TEST_F(RemoteLevels, DocumentsThatChangeNothing) {
  struct Case {
    const char* text;
    int errors;
  };
  // Absent or empty content is silent, while broken syntax, a wrong type or a nameless endgame
  // biome logs one error. The last case names a level that exists, so the empty name alone rejects
  // it.
  for (Case c : {Case{"", 0}, Case{"null", 0}, Case{"{}", 0}, Case{R"({"GameBioms": []})", 0},
                 Case{R"({"GameBioms": [)", 1}, Case{"[1, 2]", 1}, Case{R"({"GameBioms": 5})", 1},
                 Case{R"({"EndgameBiom": {"Name": "", "Levels": ["X1"]}})", 1}}) {
    // Everything from the previous case is dropped, so no earlier list can linger and the error
    // count belongs to this text alone.
    Game::ResetForTests();
    World::Reset();
    Log::Clear();
    ApplyRemote(std::string(c.text));
    EXPECT_EQ(Names(7), (std::vector<std::string>{"A1", "A2", "A3", "B1", "B2", "E1", "E2"})) << c.text;
    EXPECT_EQ(Log::Errors().size(), static_cast<size_t>(c.errors)) << c.text << ": " << testing::PrintToString(Log::Errors());
  }
}

}  // namespace
}  // namespace by
