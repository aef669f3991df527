#pragma once
// Display sizes of things in the world and the cell distances of their piles.
#include "platform/core/math.h"

namespace by::GlobalConstants::Things {

inline const Vec3 GROUND_SIZE{0.25f, 0.25f, 0.25f};
inline const Vec3 STOCK_SIZE{0.4f, 0.4f, 0.4f};
inline constexpr float STOCK_OFFSET = 0.44f;
inline const Vec3 LITTLE_STOCK_SIZE{0.2f, 0.2f, 0.2f};
inline constexpr float LITTLE_STOCK_OFFSET = 0.22f;

}  // namespace by::GlobalConstants::Things
