// Interoperability with the .NET BinaryFormatter, through Mono: a C# program with the same record classes
// (fixtures/save_interop.cs with tools/dotnet/save_records.cs) writes the test cases and reads our files back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/save_data_codec.h"
#include "core/save_data_json.h"
#include "platform/storage/nrbf/graph.h"
#include "save_test_cases.h"

namespace by {
namespace {

namespace fs = std::filesystem;

// The shell runs the command, so its built-ins such as "command -v" work here. Only exit status 0
// counts as success.
bool Succeeds(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A file that cannot be opened gives an empty array, not an error.
std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the bytes are in the
  // file before another process is started to read it.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<std::streamsize>(bytes.size()));
}

// Where two byte strings first differ, for a readable failure on megabyte files.
std::string FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Reaching both ends together means equal contents. If one is a prefix of the other, the shorter
  // length is the place: 1 2 3 against 1 2 gives "at byte 2 of 3 and 2".
  if (i == a.size() && i == b.size()) return "none";
  return "at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

// Shares one compiled C# program among the tests. A null dir_ means the tools are absent and the
// tests are skipped, while a set dir_ with compiled_ false means the program did not build, which
// is a failure.
class SaveInterop : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    if (!Succeeds("command -v mcs") || !Succeeds("command -v mono")) return;
    // The process id keeps test programs running at the same time out of each other's folder.
    dir_ = new fs::path(fs::temp_directory_path() / ("blockyard-interop-" + std::to_string(::getpid())));
    fs::create_directories(*dir_);
    // Both programs come from the same sources and differ in the output name alone, which becomes
    // the assembly name and so the library name in the files they write.
    std::string sources = std::string(BLOCKYARD_TEST_DIR) + "/fixtures/save_interop.cs " + BLOCKYARD_TEST_DIR +
                          "/../../tools/dotnet/save_records.cs";
    // The library name in the files is the game's: the program's assembly is "Assembly-CSharp".
    compiled_ = Succeeds("mcs -out:" + (*dir_ / "Assembly-CSharp.exe").string() + " " + sources) &&
                Succeeds("mcs -out:" + (*dir_ / "Other-Game.exe").string() + " " + sources);
  }
  static void TearDownTestSuite() {
    if (!dir_) return;
    // With an error code, a failed removal is ignored instead of throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(*dir_, ec);
    delete dir_;
    // The parameterized tests and the plain one count as two suites for GoogleTest, so setup and
    // teardown run once for each. Null again makes the second round start from the same state as
    // the first.
    dir_ = nullptr;
  }
  void SetUp() override {
    if (!dir_) GTEST_SKIP() << "mcs or mono is not installed (Debian package mono-devel): .NET interoperability not tested";
    ASSERT_TRUE(compiled_) << "the C# test program does not compile";
  }
  static fs::path File(const std::string& name) { return *dir_ / name; }
  static bool Mono(const std::string& args, const std::string& program = "Assembly-CSharp.exe") {
    return Succeeds("mono " + File(program).string() + " " + args);
  }

  static fs::path* dir_;
  static bool compiled_;
};
fs::path* SaveInterop::dir_ = nullptr;
bool SaveInterop::compiled_ = false;

TEST_P(SaveInterop, DotNetWritesTheSameBytesAndWeReadThem) {
  const std::string name = GetParam();
  ASSERT_TRUE(Mono("write " + name + " " + File(name + ".dotnet").string()));
  auto dotnet = ReadBytes(File(name + ".dotnet"));
  auto ours = EncodeSaveData(test::SaveCase(name));
  // Compared as a plain condition, because EXPECT_EQ would print the contents of both arrays on a
  // failure.
  EXPECT_TRUE(ours == dotnet) << "first difference: " << FirstDifference(ours, dotnet);
  EXPECT_EQ(DecodeSaveData(dotnet), test::SaveCase(name));
}

TEST_P(SaveInterop, DotNetReadsOurFilesFieldByField) {
  const std::string name = GetParam();
  WriteBytes(File(name + ".ours"), EncodeSaveData(test::SaveCase(name)));
  ASSERT_TRUE(Mono("print " + File(name + ".ours").string() + " " + File(name + ".json").string()));
  std::ifstream printed(File(name + ".json"));
  // The ordered JSON type keeps members in the order they were written, so a different order of
  // entries fails too.
  EXPECT_EQ(nlohmann::ordered_json::parse(printed), SaveDataToJson(test::SaveCase(name)));
}

// Each name is passed both to the C# program and to SaveCase, so a new case has to exist on both
// sides.
INSTANTIATE_TEST_SUITE_P(Cases, SaveInterop, ::testing::Values("mixed", "nulls", "large"));

TEST_F(SaveInterop, ASaveOfAnotherLibraryIsRefusedNamingBothLibraries) {
  ASSERT_TRUE(Mono("write mixed " + File("other.dotnet").string(), "Other-Game.exe"));
  try {
    DecodeSaveData(ReadBytes(File("other.dotnet")));
    // Reached only if decoding did not throw, which would mean the foreign library was accepted.
    ADD_FAILURE() << "decoded";
  } catch (const nrbf::FormatError& e) {
    EXPECT_STREQ(e.what(),
                 "expected an object of class MainGame.GameSaveData of library \"Assembly-CSharp, Version=0.0.0.0, "
                 "Culture=neutral, PublicKeyToken=null\", found one of library \"Other-Game, Version=0.0.0.0, "
                 "Culture=neutral, PublicKeyToken=null\"");
  }
}

}  // namespace
}  // namespace by
