/*
 * Checks that ParseJsonLimited accepts nesting up to its limit and throws JsonTooDeep one level
 * beyond it, for arrays, objects and a mix of both. Two helpers write text of a chosen depth, and
 * dump() turns the result back into text for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/json_limited.h"

namespace by {
namespace {

std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The innermost value is a plain 1, which adds no level, so the depth is exactly the number of
// objects.
std::string Objects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"k\":";
  return text + "1" + std::string(depth, '}');
}

TEST(ParseJsonLimited, TakesDocumentsUpToTheLimitAndRefusesDeeperOnesBeforeBuildingThem) {
  EXPECT_EQ(ParseJsonLimited(Arrays(kMaxJsonDepth)).dump(), Arrays(kMaxJsonDepth));
  EXPECT_EQ(ParseJsonLimited(Objects(kMaxJsonDepth)).dump(), Objects(kMaxJsonDepth));
  EXPECT_EQ(ParseJsonLimited("[[1], {\"a\": [2]}]", 3).dump(), "[[1],{\"a\":[2]}]");
  // The last text is one array around objects at the limit, so the two kinds must count together.
  // The million arrays stand for input far too deep to build by recursion.
  for (const std::string& deep : {Arrays(kMaxJsonDepth + 1), Objects(kMaxJsonDepth + 1), Arrays(1000000),
                                  "[" + Objects(kMaxJsonDepth) + "]"})
    EXPECT_THROW(ParseJsonLimited(deep), JsonTooDeep) << deep.substr(0, 80);
  EXPECT_THROW(ParseJsonLimited("[[[]]]", 2), JsonTooDeep);
  try {
    ParseJsonLimited(Arrays(100));
  } catch (const JsonTooDeep& e) {
    EXPECT_STREQ(e.what(), "nested deeper than 64 levels");
  }
  EXPECT_THROW(ParseJsonLimited("[1, 2"), nlohmann::json::parse_error) << "broken text is the parser's error";
  EXPECT_EQ(ParseJsonLimited("7"), 7);
}

}  // namespace
}  // namespace by
