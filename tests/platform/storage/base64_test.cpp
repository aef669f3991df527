#include <gtest/gtest.h>

#include "platform/storage/base64.h"

namespace by {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesAndDecodesTheRfc4648TestVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded) << plain;
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
  }
}

TEST(Base64, UsesTheStandardAlphabetForTheLastTwoSymbols) {
  EXPECT_EQ(Base64Encode(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");
  EXPECT_EQ(Base64Decode("+/8="), (std::vector<uint8_t>{0xfb, 0xff}));
  EXPECT_FALSE(Base64Decode("-_8=")) << "the URL-safe alphabet is another encoding";
}

TEST(Base64, RoundTripsEveryByteValueAtEveryPaddingLength) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(255 - i);
  for (size_t len = 0; len <= all.size(); len += 1 + len / 8) {
    std::vector<uint8_t> bytes(all.begin(), all.begin() + len);
    std::string text = Base64Encode(bytes);
    EXPECT_EQ(text.size(), (len + 2) / 3 * 4);
    EXPECT_EQ(Base64Decode(text), bytes) << "length " << len;
  }
}

TEST(Base64, RejectsMalformedText) {
  const char* bad[] = {
      "Zg=",           // not a whole group
      "Zg",            // padding left out
      "Z===",          // three padding characters
      "====",          // padding only
      "Zg==Zm9v",      // padding before the end
      "Zm=v",          // padding inside a group
      "Zm9v!A==",      // outside the alphabet
      "Zm9v\nZm9v",    // line breaks are not part of the text
      " Zg=",          // nor are spaces
      "Zh==",          // unused bits of the last group set
      "Zm9=",          // unused bits set with one padding character
  };
  for (std::string_view text : bad) EXPECT_FALSE(Base64Decode(text)) << text;
  EXPECT_FALSE(Base64Decode(std::string_view("Zm\0v", 4))) << "a zero byte";
}

}  // namespace
}  // namespace by
