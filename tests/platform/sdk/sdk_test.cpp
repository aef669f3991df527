// The local publisher SDK: background start-up, the remote document, localised texts and analytics.
#include <gtest/gtest.h>

#include <fstream>

#include "harness/test_world.h"
#include "platform/core/log.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

struct SdkTest : ::testing::Test {
  test::TestWorld w;
  // The Sdk's state is static and outlives a test, so it is reset on both sides: no test inherits
  // a started SDK or leaves one behind.
  void SetUp() override { Sdk::Reset(); }
  void TearDown() override { Sdk::Reset(); }
  std::string File(const std::string& name) { return w.data().path() + "/" + name; }
};

TEST_F(SdkTest, InitialisesInTheBackgroundAfterItsRealTimeEvenWithGameTimeStopped) {
  // With a time scale of 0 game time stands still, so only real time can bring the start-up to its
  // end.
  Time::setTimeScale(0);
  EXPECT_FALSE(Sdk::IsInitialized());  // not started
  Sdk::Start(SdkSettings{"abcdefg", 0.5});
  EXPECT_EQ(Sdk::settings().appKey, "abcdefg");
  EXPECT_FALSE(Sdk::IsInitialized());
  // 0.4 s is short of the 0.5 s set above; the next step of 0.2 s brings the total to 0.6 s and
  // past it.
  w.StepSeconds(0.4);
  EXPECT_FALSE(Sdk::IsInitialized());
  w.StepSeconds(0.2);
  EXPECT_TRUE(Sdk::IsInitialized());
  // If this start were obeyed, its 10 s would make the SDK uninitialised again and the key would
  // read "other".
  Sdk::Start(SdkSettings{"other", 10});  // a second start changes nothing
  EXPECT_TRUE(Sdk::IsInitialized());
  EXPECT_EQ(Sdk::settings().appKey, "abcdefg");
}

TEST_F(SdkTest, ARemoteFileThatCannotBeUsedIsReportedOnceAndGivesTheEmptyDocument) {
  struct Case {
    const char* content;  // none: no file
    const char* error;
  };
  for (Case c : {Case{nullptr, "Remote config file not found: "}, Case{"{\"levels\": ", "Remote config is not valid JSON: "},
                 Case{"[1, 2]", "Remote config is not a JSON object: "}}) {
    Sdk::Reset();
    Log::Clear();
    std::string path = File("remote.json");
    // A file left in the folder would turn the case without a file into a different one.
    std::remove(path.c_str());
    if (c.content) std::ofstream(path) << c.content;
    Sdk::SetRemoteConfigFile(path);
    Sdk::Start(SdkSettings{});
    // The document is asked for twice on purpose: both calls give an empty object, yet the log
    // must hold a single error.
    EXPECT_EQ(Sdk::RemoteConfig(), nlohmann::json::object());
    EXPECT_EQ(Sdk::RemoteConfig(), nlohmann::json::object());
    ASSERT_EQ(Log::Errors().size(), 1u) << testing::PrintToString(Log::Errors());
    // Finding the text at position 0 makes this a prefix test; whatever follows the path is left
    // open.
    EXPECT_EQ(Log::Errors()[0].rfind(c.error + path, 0), 0u) << Log::Errors()[0];
  }
  std::ofstream(File("remote.json")) << R"({"useFirstTutorial": 0})";
  Sdk::Reset();
  Sdk::SetRemoteConfigFile(File("remote.json"));
  Sdk::Start(SdkSettings{});
  EXPECT_EQ(Sdk::RemoteConfig()["useFirstTutorial"], 0);
}

TEST_F(SdkTest, TextsFillTheirPlaceholdersAndFallBackToEnglishThenToTheKey) {
  w.AddFile("texts/en.json", R"({"LVL": "Level {0} of {1}", "BUILD": "Build", "ONLY_EN": "English"})");
  w.AddFile("texts/de.json", R"({"LVL": "Stufe {0} von {1}", "BUILD": "Bauen"})");
  Sdk::SetLanguage("en");
  EXPECT_EQ(Sdk::Localize("LVL", {"3", "9"}), "Level 3 of 9");
  // A value that is nullopt or not passed at all leaves its placeholder empty, so {1} does not
  // show up in the text.
  EXPECT_EQ(Sdk::Localize("LVL", {"3", std::nullopt}), "Level 3 of ");
  EXPECT_EQ(Sdk::Localize("LVL"), "Level  of ");
  EXPECT_EQ(Sdk::Localize("NO_SUCH_KEY"), "NO_SUCH_KEY");
  Sdk::SetLanguage("de");
  EXPECT_EQ(Sdk::Localize("BUILD"), "Bauen");
  EXPECT_EQ(Sdk::Localize("LVL", {"2", "5"}), "Stufe 2 von 5");
  EXPECT_EQ(Sdk::Localize("ONLY_EN"), "English");
  // Neither the unknown key nor the fallback to English counts as an error.
  EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SdkTest, AnalyticsAreOneJsonLinePerEventInTheirFile) {
  Sdk::SetAnalyticsFile(File("analytics.jsonl"));
  Sdk::ReportEvent("level_start", {{"level", "Meadow_1"}});
  Sdk::ReportEvent("application_loaded");
  std::ifstream f(File("analytics.jsonl"));
  std::vector<nlohmann::json> lines;
  // parse throws on a line that is not a complete document, so an event spread over two lines
  // would fail here.
  for (std::string line; std::getline(f, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "level_start");
  EXPECT_EQ(lines[0]["params"]["level"], "Meadow_1");
  EXPECT_EQ(lines[1]["event"], "application_loaded");
  // Taking 1 away turns "later" into "not earlier", so two events reported within the same tick
  // pass.
  EXPECT_GT(lines[1]["utcTicks"].get<long long>(), lines[0]["utcTicks"].get<long long>() - 1);
}

TEST_F(SdkTest, ListenersSeeEachEventAsItIsReportedAndKeepListeningAcrossAReset) {
  std::vector<nlohmann::json> heard;
  Subscription sub = Sdk::EventReported().Subscribe([&](const nlohmann::json& e) { heard.push_back(e); });
  Sdk::ReportEvent("level_start", {{"level", "Meadow_1"}});
  // The reset leaves the subscription in place: the event before it and the one after it are
  // heard, and only the one after Unsubscribe is missed, which gives two.
  Sdk::Reset();
  Sdk::ReportEvent("application_loaded");
  sub.Unsubscribe();
  Sdk::ReportEvent("unheard");
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0]["params"]["level"], "Meadow_1");
  EXPECT_EQ(heard[1]["event"], "application_loaded");
}

}  // namespace
}  // namespace by
