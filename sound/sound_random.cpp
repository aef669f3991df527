/*
 * Draws clip indexes from one fixed-seed generator shared by its callers.
 */
#include "sound/sound_random.h"

#include <random>

namespace by {

int SoundRandomIndex(int count) {
  static std::mt19937 engine(13);
  // The distribution needs a non-empty range; this exit also uses up no draw.
  if (count <= 0) return 0;
  return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

}  // namespace by
