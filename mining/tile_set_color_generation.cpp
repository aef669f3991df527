/*
 * Picks one picture at random on waking and turns its pixels into placed objects. Build walks the
 * pixels row by row, asks ClosestOption which object a colour stands for and instantiates it. If
 * the picture does not load, nothing is built, though its path is still kept.
 */
#include "mining/tile_set_color_generation.h"

#include <cmath>

#include "mining/layout_picture.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(TileSetColorGeneration);

namespace {
float ColorDistance(Vec4 a, Vec4 b) {
  // Alpha plays no part. Pure red against black gives (1 + 0 + 0) / 3, about 0.33.
  return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0f;
}
}  // namespace

void TileSetColorGeneration::Awake() {
  if (images.empty()) return;
  image_ = images[Random::Range(0, static_cast<int>(images.size()))];
  if (auto picture = LoadLayoutPicture(image_)) Build(*picture);
}

const TileSetColorGeneration::ObjectForColoringOptions* TileSetColorGeneration::ClosestOption(Vec4 color) const {
  if (objects.empty()) return nullptr;
  const ObjectForColoringOptions* best = &objects.front();
  float bestDistance = 1;
  for (auto& option : objects) {
    float d = ColorDistance(option.Color, color);
    // Strictly less, so of two equally close options the earlier one is chosen.
    if (d < bestDistance) {
      bestDistance = d;
      best = &option;
    }
  }
  return best;
}

void TileSetColorGeneration::Build(const Picture& picture) {
  Vec3 p = transform().position();
  int w = picture.width, h = picture.height;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Rows count from the bottom of the picture, which lies towards -Z.
      const ObjectForColoringOptions* option = ClosestOption(picture.Get(i, h - 1 - j));
      if (!option || !option->ObjectForColoring) continue;
      // Half the picture's size is taken off first: with 4 pixels across, tile width 1 and the
      // generator at x = 0, tiles stand at -2, -1, 0 and 1.
      Vec3 at{p.x - w * 0.5f * tileSize.x + tileSize.x * i, p.y, p.z - h * 0.5f * tileSize.y + tileSize.y * j};
      tiles_.push_back(World::Get().Instantiate(option->ObjectForColoring, at, kIdentity));
    }
}

}  // namespace by
