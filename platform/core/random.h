#pragma once
// The seedable random source every game part draws from.
#include <cstdint>
#include <random>

namespace by {

class Random {
 public:
  static void Seed(uint64_t seed);
  static float value();                    // [0, 1]
  static float Range(float min, float max);  // both ends included
  static int Range(int min, int max);        // top excluded; min when max <= min
  static std::mt19937_64& Engine();
};

}  // namespace by
