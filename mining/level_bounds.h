#pragma once
// Walls round a level's ground, so that nothing walks off its edge into the sky. At start the ground's
// footprint is taken from its solid box colliders (those of this object and its children, and those of
// the tiles a layout picture laid for it) on a grid of `cellSize`; a wall stands outside every run of
// cell edges that no ground continues, from below the floor to `wallHeight` above it.
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

class LevelBounds : public Behaviour {
 public:
  float cellSize = 1;
  float wallHeight = 4;
  float wallThickness = 1;

  template <class D> static void Describe(D& d) {
    d("cellSize", &LevelBounds::cellSize);
    d("wallHeight", &LevelBounds::wallHeight);
    d("wallThickness", &LevelBounds::wallThickness);
  }

  // The walls built at start, children of this object.
  const std::vector<Ref<GameObject>>& Walls() const { return walls_; }

 protected:
  void Start() override;

 private:
  void AddWall(Vec3 center, Vec3 size);

  std::vector<Ref<GameObject>> walls_;
};

}  // namespace by
