#pragma once
// The marker of a biome the player has not reached: the level at which it opens.
#include "platform/ui/text.h"

namespace by {

class BiomOpenController : public Behaviour {
 public:
  static constexpr const char* kTextKey = "LEVEL_WITH_CURRENT";

  int biomIndex = 1;
  Ref<Text> textMesh;

  template <class D> static void Describe(D& d) {
    d("biomIndex", &BiomOpenController::biomIndex);
    d("textMesh", &BiomOpenController::textMesh);
  }

  // Reached biomes (the current one included) switch their marker off.
  void Initialize(int currentBiomIndex);
};

}  // namespace by
