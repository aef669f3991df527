// Bad input given to the real program, a row each: what it is given (a remote configuration, a
// preference file, a save file or a command line), how it must end, the one line it must log, and what
// it must leave behind.
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/save_data_codec.h"
#include "platform/storage/nrbf/decoder.h"
#include "platform/storage/nrbf/encoder.h"
#include "program_run.h"

namespace by::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

enum class Given {
  RemoteConfig,  // the text of the file passed with --remote-config
  Prefs,         // the text of prefs.json in the data folder
  Save,          // the bytes of Save_sc_0_0.dat in the data folder
  CommandLine,   // the arguments, as shell words
};

// Files are given to a run that plays the first level through with the debug finish: it ends on
// level 1 of the sequence with the first level's reward of 120 paid.
constexpr const char* kPlayFirstLevel = "--seconds 8 --finish-after 2";
const json kFirstLevelPaid = {{"prefs", {{"PP_CLDNX", 1}, {"Fpsfmnk", 120}}}};
// Refused command lines start nothing and write nothing.
const json kNothingWritten = {{"prefs", nullptr}};

struct BadInput {
  std::string name;   // letters and digits: the test's name
  Given given;
  std::string input;
  int exit;
  std::string log;    // the start of the one line logged; empty: nothing is logged
  // What is left behind, each part optional:
  //   "prefs": {key: value}  values stored in prefs.json (null: there is no prefs.json)
  //   "trace": {event: {field: value}}  fields of the last such event in the trace
  //   "files": {name: present}  files in the data folder
  json after;
  std::string args = kPlayFirstLevel;  // for given files: how the program is run
};

std::ostream& operator<<(std::ostream& out, const BadInput& row) { return out << row.name; }

// ---- inputs ----

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A remote configuration of about `bytes` bytes: the game's fields and a long unknown one.
std::string Padded(size_t bytes) {
  std::string text = R"({"useFirstTutorial": 1, "padding": ")";
  text.append(bytes, 'x');
  return text + "\"}";
}

std::string Remote(const json& fields) { return fields.dump(); }

// The first level's reward from the remote economy; `reward` is JSON text.
std::string FirstLevelReward(const std::string& reward) {
  return R"({"gemsData": {"useMathOnFinish": true, "levels": [{"name": "Meadow_1", "completionReward": )" + reward +
         "}]}}";
}

// A remote ladder for one upgrade whose level 0 (the one a new player has) holds `value` (JSON text).
std::string UpgradeLadder(const std::string& upgrade, const std::string& value) {
  return R"({"upgradesRemoteData": {"useRemoteUpgrades": true, "upgradesInfo": [{"name": ")" + upgrade +
         R"(", "Levels": [{"Value": )" + value + R"(, "Cost": 0}, {"Value": 1, "Cost": 60}]}]}})";
}

std::string StageFactor(const std::string& factor) {
  return R"({"patternStagesData": {"Patterns": [{"Name": "House", "Stages": [{"CompleteThings": [{"Thing": "Wood", "Factor": )" +
         factor + "}]}]}]}}";
}

// The bot plays the first level: a character that cannot walk never finishes it.
constexpr const char* kBotPlaysFirstLevel = "--autoplay --autoplay-levels 1";
const json kBotFinishedFirstLevel = {{"prefs", {{"PP_CLDNX", 1}}}};

const std::string kUpgradesRefused = "error: CharacterUpgradesController: upgradesRemoteData parse error: upgradesInfo: Levels: Value: ";
const std::string kGemsRefused = "error: GemsMathController: gemsData parse error: levels: completionReward: ";

std::vector<BadInput> RemoteConfigurations() {
  using G = Given;
  std::vector<BadInput> rows = {
      {"NestedSixtyThousandDeep", G::RemoteConfig, Nested(60000), 0,
       "error: Remote config is not valid JSON: ", kFirstLevelPaid},
      {"DocumentNestedTooDeep", G::RemoteConfig, Remote({{"gemsData", Nested(60000)}}), 0,
       "error: GemsMathController: gemsData parse error: nested deeper than 64 levels", kFirstLevelPaid},
      {"FiftyMegabytes", G::RemoteConfig, Padded(50 << 20), 0,
       "error: Remote config is larger than 1048576 bytes: ", kFirstLevelPaid},
      {"NotAnObject", G::RemoteConfig, "[1, 2]", 0, "error: Remote config is not a JSON object: ", kFirstLevelPaid},
      // Large rewards are paid exactly; the coins that fly are only a picture of them.
      {"RewardOfAHundredMillion", G::RemoteConfig, FirstLevelReward("100000000"), 0, "",
       {{"prefs", {{"PP_CLDNX", 1}, {"Fpsfmnk", 100000000}}}}},
      {"RewardOfTheLargestInt", G::RemoteConfig, FirstLevelReward("2147483647"), 0, "",
       {{"prefs", {{"PP_CLDNX", 1}, {"Fpsfmnk", 2147483647}}}}},
      {"NegativeReward", G::RemoteConfig, FirstLevelReward("-3000000"), 0,
       kGemsRefused + "expected a number from 0 to 2147483647", kFirstLevelPaid},
      {"RewardBeyondAnInt", G::RemoteConfig, FirstLevelReward("1e10"), 0, kGemsRefused + "expected an integer in range",
       kFirstLevelPaid},
      {"RewardAsNaNText", G::RemoteConfig, FirstLevelReward(R"("NaN")"), 0, kGemsRefused + "expected an integer",
       kFirstLevelPaid},
      {"FloatFieldNaN", G::RemoteConfig, Remote({{"map_money_tik_seconds", "NaN"}}), 0,
       "error: Remote config field has a value of the wrong kind: map_money_tik_seconds", kFirstLevelPaid},
      {"FloatFieldInf", G::RemoteConfig, Remote({{"factoryMaxProduction", "inf"}}), 0,
       "error: Remote config field has a value of the wrong kind: factoryMaxProduction", kFirstLevelPaid},
      {"FloatField1e308", G::RemoteConfig, R"({"map_money_per_second": 1e308})", 0,
       "error: Remote config field has a value of the wrong kind: map_money_per_second", kFirstLevelPaid},
      {"FloatFieldOutOfRange", G::RemoteConfig, Remote({{"map_show_popup_edge", 5}}), 0,
       "error: Remote config field is out of range: map_show_popup_edge: expected a number from 0 to 1",
       kFirstLevelPaid},
      {"TickOfZeroSeconds", G::RemoteConfig, Remote({{"map_money_tik_seconds", 0}}), 0,
       "error: Remote config field is out of range: map_money_tik_seconds: expected a number from 0.1 to 86400",
       kFirstLevelPaid},
      {"StageFactorNaN", G::RemoteConfig, StageFactor(R"("NaN")"), 0,
       "error: ParsedRemotePatternStagesData.Parse error: Patterns: Stages: CompleteThings: Factor: expected a finite number",
       kFirstLevelPaid},
      {"StageFactorAboveOne", G::RemoteConfig, StageFactor("3"), 0,
       "error: ParsedRemotePatternStagesData.Parse error: Patterns: Stages: CompleteThings: Factor: expected a number from 0 to 1",
       kFirstLevelPaid},
  };
  const std::string notFinite = "expected a finite number", outOfRange = "expected a number from 0 to 100";
  for (const char* upgrade : {"Speed", "Backpack"})
    for (auto [name, value, refusal] : {std::tuple{"NaN", R"("NaN")", notFinite}, {"Inf", R"("inf")", notFinite},
                                        {"1e308", "1e308", outOfRange}, {"Minus1000", "-1000", outOfRange}})
      rows.push_back({std::string(upgrade) + "Upgrade" + name, G::RemoteConfig, UpgradeLadder(upgrade, value), 0,
                      kUpgradesRefused + refusal, kBotFinishedFirstLevel, kBotPlaysFirstLevel});
  return rows;
}

// A save of the first biome written by a program whose library has another name.
std::string SaveOfAnotherLibrary() {
  nrbf::Graph graph = nrbf::Decode(EncodeSaveData(GameSaveData{}));
  auto& root = static_cast<nrbf::ClassObject&>(*std::get<nrbf::Object*>(graph.root));
  auto info = std::make_shared<nrbf::ClassInfo>(*root.info);
  info->library = "Other-Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  root.info = info;
  auto bytes = nrbf::Encode(graph);
  return std::string(bytes.begin(), bytes.end());
}

std::string Save(const GameSaveData& data) {
  auto bytes = EncodeSaveData(data);
  return std::string(bytes.begin(), bytes.end());
}

// The player's backpack with logs and a kind the game does not have.
std::string BackpackOfAnUnknownKind() {
  GameSaveData d;
  d.AddBackPack("PlayerBpck", {std::vector<BackPackSaveData::ThingsInfo>{{"Gone", 3}, {"Logs", 2}}});
  return Save(d);
}

std::vector<BadInput> SaveFiles() {
  return {
      {"SaveOfAnotherLibrary", Given::Save, SaveOfAnotherLibrary(), 0,
       "error: The save file cannot be decoded: Save_sc_0_0.dat (expected an object of class MainGame.GameSaveData "
       "of library \"Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\", found one of library "
       "\"Other-Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\")",
       kFirstLevelPaid},
      {"BackpackThingOfAnUnknownKind", Given::Save, BackpackOfAnUnknownKind(), 0,
       "error: Backpack PlayerBpck: saved things of unknown kind \"Gone\" dropped", kFirstLevelPaid},
  };
}

BadInput Refused(const std::string& name, const std::string& args, const std::string& value) {
  return {name, Given::CommandLine, args, 2, "blockyard: bad value for " + value, kNothingWritten};
}

std::vector<BadInput> CommandLines() {
  return {
      Refused("FramesInf", "--frames inf", "--frames: inf"),
      Refused("Frames1e30", "--frames 1e30", "--frames: 1e30"),
      Refused("FramesFraction", "--frames 1.5", "--frames: 1.5"),
      Refused("FramesBeyondLongLong", "--frames 99999999999999999999", "--frames: 99999999999999999999"),
      Refused("SecondsInf", "--seconds inf", "--seconds: inf"),
      Refused("SecondsNaN", "--seconds nan", "--seconds: nan"),
      Refused("FinishAfterInf", "--finish-after inf", "--finish-after: inf"),
      Refused("FixedDtZero", "--fixed-dt 0", "--fixed-dt: 0"),
      Refused("Seed1e30", "--seed 1e30", "--seed: 1e30"),
      Refused("SeedInf", "--seed inf", "--seed: inf"),
      Refused("Seed2Pow64", "--seed 18446744073709551616", "--seed: 18446744073709551616"),
      Refused("SeedFraction", "--seed 1.5", "--seed: 1.5"),
      Refused("SeedHex", "--seed 0x10", "--seed: 0x10"),
      Refused("SeedWithSpace", "--seed ' 7'", "--seed:  7"),
      Refused("SeedNegative", "--seed -1", "--seed: -1"),
      Refused("AutoplayLevels1e20", "--autoplay-levels 1e20", "--autoplay-levels: 1e20"),
      Refused("AutoplayLevelsBeyondInt", "--autoplay-levels 2147483648", "--autoplay-levels: 2147483648"),
      Refused("WindowFraction", "--window 390.5x844", "--window: 390.5x844"),
      Refused("WindowHex", "--window 0x10x844", "--window: 0x10x844"),
      Refused("BenchSceneUnknown", "--bench-scene castle", "--bench-scene: castle"),
      Refused("EmptyDataDir", "--data-dir ''", "--data-dir: "),
      Refused("EmptyRemoteConfigPath", "--remote-config ''", "--remote-config: "),
      {"DebugPanelTakesNoValue", Given::CommandLine, "--debug-panel=1 --frames 3", 2,
       "blockyard: unknown argument: --debug-panel=1", kNothingWritten},
      {"DebugPanelFollowedByAStrayWord", Given::CommandLine, "--debug-panel on --frames 3", 2,
       "blockyard: unknown argument: on", kNothingWritten},
      Refused("PressWithoutSeconds", "--press SettingsButton", "--press: SettingsButton"),
      Refused("PressNameOfAPath", "--press '../x@1'", "--press: ../x@1"),
      Refused("PressSecondsInf", "--press SettingsButton@inf", "--press: SettingsButton@inf"),
      {"MissingAssetFolder", Given::CommandLine, "--seconds 1 --assets /nonexistent", 1,
       "blockyard: no game assets in /nonexistent", kNothingWritten},
      // The edges that are taken.
      {"LargestSeed", Given::CommandLine, "--seed 18446744073709551615 --frames 3", 0, "",
       {{"trace", {{"quit", {{"frames", 3}}}}}}},
      {"ZeroFrames", Given::CommandLine, "--frames 0", 0, "", {{"trace", {{"quit", {{"frames", 0}}}}}}},
      {"PressAButtonOfTheLevel", Given::CommandLine, "--press SettingsButton@1 --seconds 5", 0, "",
       {{"trace", {{"press", {{"button", "SettingsButton"}}}}}}},
      {"DebugPanelFlag", Given::CommandLine, "--debug-panel --frames 3", 0, "", {{"trace", {{"quit", {{"frames", 3}}}}}}},
  };
}

void Place(const BadInput& row, const fs::path& dir, std::string& args) {
  auto write = [](const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  };
  switch (row.given) {
    case Given::RemoteConfig:
      write(dir / "remote.json", row.input);
      args = row.args + " --remote-config '" + (dir / "remote.json").string() + "'";
      return;
    case Given::Prefs:
      write(dir / "data" / "prefs.json", row.input);
      args = row.args;
      return;
    case Given::Save:
      write(dir / "data" / "Save_sc_0_0.dat", row.input);
      args = row.args;
      return;
    case Given::CommandLine:
      args = row.input;
      return;
  }
}

void ExpectLeftBehind(const json& after, const fs::path& dir, const ProgramRun& run) {
  if (after.contains("prefs")) {
    json stored = StoredValues(dir);
    if (after["prefs"].is_null()) {
      EXPECT_TRUE(stored.is_null()) << stored.dump();
    }
    for (auto& [key, value] : after["prefs"].items())
      EXPECT_EQ(stored.is_object() ? stored.value(key, json()) : json(), value) << "stored " << key;
  }
  if (after.contains("trace")) {
    for (auto& [event, fields] : after["trace"].items()) {
      const json* last = nullptr;
      for (auto& e : run.trace)
        if (e["event"] == event) last = &e;
      ASSERT_TRUE(last) << "no " << event << " in the trace";
      for (auto& [field, value] : fields.items()) EXPECT_EQ((*last)[field], value) << event << "." << field;
    }
  }
  if (after.contains("files")) {
    for (auto& [name, present] : after["files"].items())
      EXPECT_EQ(fs::exists(dir / "data" / name), present.get<bool>()) << name;
  }
}

class BadInputRun : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputRun, EndsLogsAndLeavesWhatTheRowSays) {
  const BadInput& row = GetParam();
  fs::path dir = RunFolder("bad-" + row.name);
  std::string args;
  Place(row, dir, args);
  ProgramRun run = RunProgram(args, dir);
  EXPECT_EQ(run.exit, row.exit);
  std::vector<std::string> expected;
  if (!row.log.empty()) expected.push_back(row.log);
  std::vector<std::string> logged = run.log;
  // The usage that follows a refused command line belongs to its one line.
  if (logged.size() == expected.size())
    for (size_t i = 0; i < logged.size(); ++i)
      if (logged[i].rfind(expected[i], 0) == 0) logged[i] = expected[i];
  EXPECT_EQ(logged, expected);
  ExpectLeftBehind(row.after, dir, run);
  if (!HasFailure()) fs::remove_all(dir);
}

std::string RowName(const testing::TestParamInfo<BadInput>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(RemoteConfiguration, BadInputRun, testing::ValuesIn(RemoteConfigurations()), RowName);
INSTANTIATE_TEST_SUITE_P(CommandLine, BadInputRun, testing::ValuesIn(CommandLines()), RowName);
INSTANTIATE_TEST_SUITE_P(SaveFile, BadInputRun, testing::ValuesIn(SaveFiles()), RowName);

}  // namespace
}  // namespace by::test
