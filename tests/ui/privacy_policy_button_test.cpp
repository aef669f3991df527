/*
 * Invokes the privacy button's registered method by name on a loaded scene and reads the log: a
 * set address gives an info entry with that address, a missing one gives an error.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/registry.h"

namespace by {
namespace {

bool LoggedInfo(const std::string& message) {
  // The whole message and the level must match, so an error with the same words does not count.
  for (const auto& e : Log::Entries())
    if (e.level == LogLevel::Info && e.message == message) return true;
  return false;
}

TEST(PrivacyPolicyButton, ButtonOpensTheAddressFromItsField) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [
    {"name": "Privacy", "components": [
      {"type": "PrivacyPolicyButton", "privacyPolicyUrl": "https://ads.example.org/privacy"}]}]})");
  ASSERT_TRUE(w.Errors().empty()) << w.Errors()[0];
  ASSERT_TRUE(ComponentRegistry::Invoke(*w.Find("Privacy"), "OpenPrivacyPolicy"));
  EXPECT_TRUE(LoggedInfo("Open URL: https://ads.example.org/privacy")) << "headless runs only log it";
}

TEST(PrivacyPolicyButton, MissingAddressIsReported) {
  test::TestWorld w;
  w.LoadSceneText(R"({"objects": [{"name": "Privacy", "components": [{"type": "PrivacyPolicyButton"}]}]})");
  // The invoke itself succeeds without an address; the one logged error tells of the failure.
  ASSERT_TRUE(ComponentRegistry::Invoke(*w.Find("Privacy"), "OpenPrivacyPolicy"));
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"The privacy policy address is not set"}));
}

}  // namespace
}  // namespace by
