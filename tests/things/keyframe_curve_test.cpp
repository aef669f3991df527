#include <gtest/gtest.h>

#include "things/keyframe_curve.h"

namespace by {
namespace {

TEST(KeyframeCurve, PassesThroughItsKeysSmoothlyAndHoldsTheEndsOutside) {
  KeyframeCurve hump({{1, 0}, {0, 0}, {0.5f, 1}});  // keys in any order
  for (auto [t, v] : {std::pair{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {-1.0f, 0.0f}, {2.0f, 0.0f}})
    EXPECT_FLOAT_EQ(hump.Evaluate(t), v) << t;
  EXPECT_NEAR(hump.Evaluate(0.25f), hump.Evaluate(0.75f), 1e-6f);
  EXPECT_GT(hump.Evaluate(0.25f), 0.4f);
  EXPECT_LT(hump.Evaluate(0.25f), 0.6f);
  EXPECT_LT(hump.Evaluate(0.01f), 0.01f);  // starts level
  EXPECT_EQ(KeyframeCurve().Evaluate(0.5f), 0);
  // A rising ramp with a key in between follows its neighbours' slope there.
  KeyframeCurve ramp({{0, 0}, {0.5f, 0.5f}, {1, 1}});
  EXPECT_NEAR(ramp.Evaluate(0.6f), 0.6f, 0.05f);
}

TEST(KeyframeCurve, ReadsAndWritesItsKeysAsJson) {
  KeyframeCurve curve;
  FromJson(json::parse(R"([{"time": 0, "value": 2}, {"time": 1, "value": 4}])"), curve);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 4);
  EXPECT_EQ(ToJson(curve), json::parse(R"([{"time": 0.0, "value": 2.0}, {"time": 1.0, "value": 4.0}])"));
  EXPECT_THROW(FromJson(json::parse(R"({"time": 0})"), curve), FieldError);
}

}  // namespace
}  // namespace by
