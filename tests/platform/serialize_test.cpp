#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/core/serialize.h"

namespace by {
namespace {

struct Counts {
  int count = 7;
  std::uint8_t layers = 7;
  template <class D> static void Describe(D& d) {
    d("count", &Counts::count);
    d("layers", &Counts::layers);
  }
};

// Remote documents may hold any number: one that does not fit the field is refused, never wrapped.
TEST(SerializeIntegers, TakeWhatFitsTheFieldAndRefuseTheRest) {
  struct Case {
    const char* text;
    std::optional<int> count;  // none: refused
  };
  for (Case c : {Case{R"({"count": 42})", 42}, Case{R"({"count": -5})", -5}, Case{R"({"count": 3.0})", 3},
                 Case{R"({"count": "12"})", 12}, Case{R"({"count": 2147483647})", 2147483647},
                 Case{R"({"count": 2147483648})", std::nullopt}, Case{R"({"count": -2147483649})", std::nullopt},
                 Case{R"({"count": 1e300})", std::nullopt}, Case{R"({"count": -1e19})", std::nullopt},
                 Case{R"({"count": 18446744073709551615})", std::nullopt}, Case{R"({"count": 2.5})", std::nullopt},
                 Case{R"({"count": "99999999999999999999"})", std::nullopt}, Case{R"({"count": "4294967296"})", std::nullopt}}) {
    if (c.count) {
      EXPECT_EQ(ParseJson<Counts>(c.text).count, *c.count) << c.text;
    } else {
      EXPECT_THROW(ParseJson<Counts>(c.text), FieldError) << c.text;
    }
  }
  EXPECT_EQ(ParseJson<Counts>(R"({"layers": 255})").layers, 255);
  EXPECT_THROW(ParseJson<Counts>(R"({"layers": 256})"), FieldError);
  EXPECT_THROW(ParseJson<Counts>(R"({"layers": -1})"), FieldError);
}

}  // namespace
}  // namespace by
