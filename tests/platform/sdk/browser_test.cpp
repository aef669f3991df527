/*
 * Checks that opening a web address either only logs it, in headless mode, or starts the
 * configured browser command. A shell script stands in for the browser and leaves its arguments in
 * a file in the temporary folder, which the tests wait for or expect to be absent. The headless
 * flag and the browser command outlive a test, so the fixture sets them back after each one and
 * empties the log before each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/sdk/browser.h"

namespace by {
namespace {

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
  }
  // HeadlessOnlyLogsTheAddress does not set the headless flag itself, so it depends on true being
  // put back here.
  void TearDown() override {
    SetBrowserHeadless(true);
    SetBrowserCommand("xdg-open");
    Log::SetEcho(true);
  }
  bool Logged(LogLevel level, const std::string& message) {
    for (const auto& e : Log::Entries())
      if (e.level == level && e.message == message) return true;
    return false;
  }
  // A stand-in browser that writes the count of its arguments and each argument on a line.
  std::string FakeBrowser() {
    std::string script = folder.File("browser.sh");
    // The arguments go to args.tmp and are then moved, so whoever sees args finds it complete. The
    // unnamed stream closes at the end of the statement, before the script can be run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << folder.File("args.tmp") << "'\nmv '"
                          << folder.File("args.tmp") << "' '" << folder.File("args") << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
  }
  std::string WaitForArgs() {
    // The script runs in its own process, so its file is polled for up to 500 times 10 ms, about
    // five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(folder.File("args")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return folder.Read("args");
  }
  test::TempDataFolder folder;
};

TEST_F(OpenUrlTest, HeadlessOnlyLogsTheAddress) {
  SetBrowserCommand(FakeBrowser());
  EXPECT_TRUE(OpenUrl("https://example.org/privacy"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Open URL: https://example.org/privacy"));
  // A browser started by mistake would need a moment to leave its file, so the absence is checked
  // only after a pause.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(folder.File("args")));
}

TEST_F(OpenUrlTest, RefusesWhatIsNotAWebAddress) {
  SetBrowserHeadless(false);
  SetBrowserCommand(FakeBrowser());
  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://a.org/\nb", "http:/x"}) {
    Log::Clear();
    EXPECT_FALSE(OpenUrl(url)) << url;
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("Only http and https addresses are opened: ") + url)) << url;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("args"))) << "nothing was started";
  SetBrowserHeadless(true);
  EXPECT_TRUE(OpenUrl("HTTP://Example.org")) << "the scheme has no case";
}

TEST_F(OpenUrlTest, DesktopPassesTheAddressAsOneArgumentWithoutAShell) {
  SetBrowserHeadless(false);
  SetBrowserCommand(FakeBrowser());
  // A shell would split this at the space, run the substitution and create pwned; passed directly,
  // it arrives as one unchanged argument.
  const std::string url = "https://example.org/a b?q='x'&r=\"$(touch " + folder.File("pwned") + ")\";`id`|";
  ASSERT_TRUE(OpenUrl(url));
  EXPECT_EQ(WaitForArgs(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("pwned")));
}

TEST_F(OpenUrlTest, MissingBrowserCommandIsReported) {
  SetBrowserHeadless(false);
  SetBrowserCommand(folder.File("no-such-browser"));
  EXPECT_FALSE(OpenUrl("https://example.org"));
  EXPECT_TRUE(Logged(LogLevel::Error, "The browser could not be started: " + folder.File("no-such-browser") +
                                          " (No such file or directory)"));
}

}  // namespace
}  // namespace by
