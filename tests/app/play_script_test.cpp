// scripts/play without a display: the autoplay demo runs in a temporary data folder, never the real one.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct PlayScript : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("blockyard-play-script-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "tmp");
  }
  void TearDown() override { fs::remove_all(dir); }
  // One finished level, as `make play` starts it on a machine without a display.
  int Play(const std::string& args = "") {
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME='" + (dir / "home").string() +
                      "' TMPDIR='" + (dir / "tmp").string() +
                      "' '" BLOCKYARD_TEST_DIR "/../../scripts/play' '" BLOCKYARD_APP
                      "' --autoplay-levels 1 --finish-after 1 " +
                      args + " > '" + (dir / "out.txt").string() + "' 2>&1";
    return std::system(cmd.c_str());
  }
};

TEST_F(PlayScript, TheHeadlessDemoLeavesTheRealDataFolderAloneAndCleansUpAfterItself) {
  ASSERT_EQ(Play(), 0);
  EXPECT_FALSE(fs::exists(dir / "home" / ".local" / "share" / "blockyard"));
  EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(PlayScript, AGivenDataFolderIsTheOneUsed) {
  ASSERT_EQ(Play("--data-dir '" + (dir / "mine").string() + "'"), 0);
  EXPECT_TRUE(fs::exists(dir / "mine" / "prefs.json"));
  EXPECT_FALSE(fs::exists(dir / "home" / ".local" / "share" / "blockyard"));
}

}  // namespace
