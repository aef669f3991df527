// The blockyard-save inspector run as a person runs it, on a good save file and on broken ones.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/save_data_codec.h"
#include "core/save_data_json.h"
#include "save_test_cases.h"

namespace by {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  // Holds the exit code, or -1 when the tool did not exit normally.
  int status = -1;
  std::string out, err;
};

class SaveTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run side by side from
    // overwriting each other's files.
    dir = fs::temp_directory_path() / ("blockyard-save-tool-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    // With an error_code, remove_all reports a failed removal there instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path Put(const std::string& name, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its path reaches the tool. Binary mode keeps them unchanged.
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  }
  fs::path PutRecord(const std::string& name, const GameSaveData& d) {
    auto bytes = EncodeSaveData(d);
    return Put(name, std::string(bytes.begin(), bytes.end()));
  }
  ToolRun Run(const std::string& args) {
    // The shell splits this line, so the tool and output paths are quoted here; args goes in as it
    // is, and callers must quote the file paths inside it.
    std::string cmd = std::string("'") + BLOCKYARD_SAVE_TOOL + "' " + args + " >'" + (dir / "out").string() + "' 2>'" +
                      (dir / "err").string() + "'";
    ToolRun r;
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code. A tool killed by a signal becomes -1,
    // which matches none of the expected codes.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Read(dir / "out");
    r.err = Read(dir / "err");
    return r;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path dir;
};

TEST_F(SaveTool, DumpPrintsTheRecordAsJsonAndCheckSaysOk) {
  GameSaveData record = test::SaveCase("mixed");
  fs::path file = PutRecord("Save_sc_0_1.dat", record);

  ToolRun dump = Run("dump '" + file.string() + "'");
  ASSERT_EQ(dump.status, 0) << dump.err;
  // Comparing parsed values keeps the dump's whitespace out of the test.
  EXPECT_EQ(nlohmann::ordered_json::parse(dump.out), SaveDataToJson(record));
  EXPECT_EQ(dump.err, "");

  ToolRun check = Run("check '" + file.string() + "'");
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out, file.string() + ": ok\n");
}

TEST_F(SaveTool, ABrokenOrMissingFileFailsWithItsReason) {
  auto good = EncodeSaveData(test::SaveCase("mixed"));
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Half of a valid file, plain text and no bytes at all must each fail in decoding, for both
  // commands.
  const Case cases[] = {
      {"torn", std::string(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), ": does not decode: "},
      {"garbage", "not a save file", ": does not decode: "},
      {"empty", "", ": does not decode: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path file = Put(c.name, c.bytes);
    for (const char* command : {"check", "dump"}) {
      ToolRun r = Run(std::string(command) + " '" + file.string() + "'");
      EXPECT_EQ(r.status, 1) << command;
      EXPECT_EQ(r.out, "") << command;
      // Searching backwards from position 0 can match only at the very start, so 0 means the
      // message begins with the path and reason; the decoder's own wording after that is left
      // open.
      EXPECT_EQ(r.err.rfind(file.string() + c.reason, 0), 0u) << r.err;
    }
  }
  // This file is never created, so the failure comes from reading and has a different reason from
  // the decoding cases.
  ToolRun missing = Run("check '" + (dir / "absent.dat").string() + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.rfind((dir / "absent.dat").string() + ": cannot be read (", 0), 0u) << missing.err;
}

TEST_F(SaveTool, AWrongCommandLinePrintsTheUsage) {
  // No command, an unknown command and a command without its file all exit with 2, which sets them
  // apart from the 1 of a bad file.
  for (const char* args : {"", "show x", "check"}) {
    ToolRun r = Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.err.rfind("usage: blockyard-save dump FILE", 0), 0u) << r.err;
  }
}

}  // namespace
}  // namespace by
