#pragma once
// The model of a factory: its work effect, shown while the factory can work, and its look.
#include <optional>

#include "platform/core/behaviour.h"

namespace by {

class ParticleSystem;
class Renderer;

class FactoryVisual : public Behaviour {
 public:
  Ref<ParticleSystem> WorkFX;
  Ref<Renderer> selfRenderer;

  template <class D> static void Describe(D& d) {
    d("WorkFX", &FactoryVisual::WorkFX);
    d("selfRenderer", &FactoryVisual::selfRenderer);
  }

  // The model's own renderer, else its first child's, takes the tint; nothing without one or a tint.
  void SetEnchantedMaterial(const std::optional<Vec4>& tint);
  void SetWorkEmission(bool on);

 private:
  Renderer* FindRenderer() const;
};

}  // namespace by
