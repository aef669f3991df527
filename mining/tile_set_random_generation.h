#pragma once
// Tiles the ground at start: a grid of columns by rows centred on the generator, each tile a random one
// of the templates.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

class TileSetRandomGeneration : public Behaviour {
 public:
  std::vector<TemplateRef> tilePrefabs;
  Vec2 tileSize{1};  // x and z spacing
  int collums = 10;
  int rows = 10;

  template <class D> static void Describe(D& d) {
    d("tilePrefabs", &TileSetRandomGeneration::tilePrefabs);
    d("tileSize", &TileSetRandomGeneration::tileSize);
    d("collums", &TileSetRandomGeneration::collums);
    d("rows", &TileSetRandomGeneration::rows);
  }

 protected:
  void Awake() override;
};

}  // namespace by
