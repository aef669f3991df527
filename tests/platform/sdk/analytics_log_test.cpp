// The analytics file: bounded on disk, whole lines only, a failing write logged once.
#include "platform/sdk/analytics_log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "harness/temp_data_folder.h"
#include "platform/core/log.h"

namespace by {
namespace {

struct Analytics : ::testing::Test {
  test::TempDataFolder dir;
  AnalyticsLog log;
  void SetUp() override { Log::Clear(); }
  std::string File(const std::string& name = "analytics.jsonl") const { return dir.File(name); }
  std::vector<std::string> Lines(const std::string& path) const {
    std::ifstream f(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(f, line);) out.push_back(line);
    return out;
  }
  static std::string Line(int i) { return R"({"event":"e)" + std::to_string(1000 + i) + R"("})"; }  // 18 bytes + '\n'
};

TEST_F(Analytics, TheFileMovesAsideAtItsLimitSoTheTwoStayUnderTwiceTheLimit) {
  log.SetPath(File(), 100);  // five lines of 19 bytes
  for (int i = 0; i < 12; ++i) log.Append(Line(i));
  EXPECT_EQ(Lines(File() + ".1"), (std::vector<std::string>{Line(5), Line(6), Line(7), Line(8), Line(9)}));
  EXPECT_EQ(Lines(File()), (std::vector<std::string>{Line(10), Line(11)}));
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(Analytics, AFailingWriteIsLoggedOnceAndAgainOnlyAfterAWriteSucceeded) {
  log.SetPath(dir.File("missing/analytics.jsonl"));
  for (int i = 0; i < 3; ++i) log.Append(Line(i));
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_EQ(
      Log::Errors()[0].rfind("Analytics could not be written to " + dir.File("missing/analytics.jsonl") + ": ", 0), 0u)
      << Log::Errors()[0];

  log.SetPath("/dev/full");  // every write fails with "No space left on device"
  log.Append(Line(0));
  log.Append(Line(1));
  EXPECT_EQ(Log::CountErrors("Analytics could not be written to /dev/full: No space left on device"), 1);
}

TEST_F(Analytics, ALineThatDoesNotFitOnTheDiskLeavesNoPartOfItBehind) {
  log.SetPath(File());
  log.Append(Line(0));
  // The file may grow by ten more bytes: the next line is written only in part.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = Line(0).size() + 1 + 10;
  setrlimit(RLIMIT_FSIZE, &small);
  log.Append(Line(1));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(Log::Errors().size(), 1u);
  log.Append(Line(2));
  EXPECT_EQ(Lines(File()), (std::vector<std::string>{Line(0), Line(2)}));
}

TEST_F(Analytics, NoPathWritesNothing) {
  log.Append(Line(0));
  EXPECT_TRUE(dir.Entries().empty());
  EXPECT_TRUE(Log::Errors().empty());
}

}  // namespace
}  // namespace by
