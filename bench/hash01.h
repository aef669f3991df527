#pragma once
// Deterministic positions without a random service: a number in [0, 1] for each integer.
#include <cstdint>

namespace by::bench {

inline float Hash01(int i) {
  uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return static_cast<float>(x & 0xFFFFFF) / 0xFFFFFF;
}

}  // namespace by::bench
