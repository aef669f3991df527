/*
 * On waking, lays a grid of randomly chosen tile templates under this object's transform, all at
 * its height and with its rotation.
 */
#include "mining/tile_set_random_generation.h"

#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(TileSetRandomGeneration);

void TileSetRandomGeneration::Awake() {
  if (tilePrefabs.empty()) return;
  Vec3 p = transform().position();
  Quat rotation = transform().rotation();
  for (int i = 0; i < collums; ++i)
    for (int r = 0; r < rows; ++r) {
      // With 10 columns spaced 1 apart, x runs from p.x - 5 to p.x + 4.
      Vec3 at{p.x - tileSize.x * collums * 0.5f + tileSize.x * i, p.y, p.z - tileSize.y * rows * 0.5f + tileSize.y * r};
      const TemplateRef& tile = tilePrefabs[Random::Range(0, static_cast<int>(tilePrefabs.size()))];
      World::Get().Instantiate(tile, at, rotation, &transform());
    }
}

}  // namespace by
