#pragma once
// Shows where the main building will stand before it does: a see-through block on every free node of the
// stage being built (the first one on an empty plot). A node's ghost goes when its thing comes, and when
// the stage is done the next stage's ghost appears. It draws with a VoxelModel on the pattern's object.
#include <cstddef>

#include "platform/core/behaviour.h"

namespace by {

class ThingsPattern;
class VoxelModel;

class MainBuildingGhost : public Behaviour {
 public:
  Vec4 ghostColor{1, 1, 1, 0.4f};
  float blockSize = 0.5f;  // the blocks of the shipped patterns

  template <class D> static void Describe(D& d) {
    d("ghostColor", &MainBuildingGhost::ghostColor);
    d("blockSize", &MainBuildingGhost::blockSize);
  }

  size_t GhostCount() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Rebuild();

  ThingsPattern* pattern_ = nullptr;
  VoxelModel* model_ = nullptr;
  const void* shownConfig_ = nullptr;  // what the ghost shows: the config and its filled nodes
  int shownFilled_ = -1;
};

}  // namespace by
