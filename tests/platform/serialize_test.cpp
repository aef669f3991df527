#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/core/serialize.h"

namespace by {
namespace {

struct Ranged {
  float share = 0.5f;
  double value = 1;
  int reward = 10;
  Vec3 offset{0};
  template <class D> static void Describe(D& d) {
    d("share", &Ranged::share, Range{0, 1});
    d("value", &Ranged::value);
    d("reward", &Ranged::reward, Range{0, 1000});
    d("offset", &Ranged::offset);
  }
};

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

// "NaN" and "inf" are texts that strtod reads as numbers, and 1e308 is a double but no float: all are
// refused, as is a number outside its field's range; the field's message names the field.
TEST(SerializeNumbers, TakeFiniteValuesInTheFieldsRangeAndRefuseTheRest) {
  struct Case {
    const char* text;
    const char* refusal;  // the error's message; none: taken
  };
  for (Case c : {Case{R"({"share": 0})", nullptr}, Case{R"({"share": 1})", nullptr}, Case{R"({"share": "0.25"})", nullptr},
                 Case{R"({"value": 1e308})", nullptr}, Case{R"({"reward": 1000})", nullptr},
                 Case{R"({"share": 1.5})", "share: expected a number from 0 to 1"},
                 Case{R"({"share": -0.1})", "share: expected a number from 0 to 1"},
                 Case{R"({"share": "NaN"})", "share: expected a finite number"},
                 Case{R"({"value": "inf"})", "value: expected a finite number"},
                 Case{R"({"value": "-infinity"})", "value: expected a finite number"},
                 Case{R"({"share": 1e308})", "share: expected a finite number"},
                 Case{R"({"reward": -1})", "reward: expected a number from 0 to 1000"},
                 Case{R"({"offset": [1, 1e39, 0]})", "offset: expected a finite number"},
                 Case{R"({"offset": {"x": "nan"}})", "offset: expected a finite number"}}) {
    if (!c.refusal) {
      EXPECT_NO_THROW(ParseJson<Ranged>(c.text)) << c.text;
      continue;
    }
    try {
      ParseJson<Ranged>(c.text);
      ADD_FAILURE() << c.text << " was taken";
    } catch (const FieldError& e) {
      EXPECT_STREQ(e.what(), c.refusal) << c.text;
    }
  }
  EXPECT_FLOAT_EQ(ParseJson<Ranged>(R"({"share": "0.25"})").share, 0.25f);
}

// Scene and asset files are read strictly: an out-of-range value is reported with its field, the
// default stays.
TEST(SerializeNumbers, StrictReadingReportsAnOutOfRangeFieldAndKeepsItsDefault) {
  std::vector<std::string> errors;
  ReadContext ctx("a.json", "A", true, &errors);
  Ranged r;
  ReadFields(json::parse(R"({"share": 3, "reward": 7})"), r, ctx);
  EXPECT_FLOAT_EQ(r.share, 0.5f);
  EXPECT_EQ(r.reward, 7);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("field \"share\": expected a number from 0 to 1"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace by
