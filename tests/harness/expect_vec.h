#pragma once
// Component-wise closeness of two vectors, with the failing axis in the message.
#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace by::test {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace by::test
