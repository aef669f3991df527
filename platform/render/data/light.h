#pragma once
// The directional light (the sun). Its forward direction is where the light travels.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace by {

class Light : public Behaviour {
 public:
  Vec4 color{1, 0.97f, 0.9f, 1};
  float intensity = 1;
  bool shadows = true;
  float shadowStrength = 0.55f;  // 0: no darkening, 1: black shadows

  template <class D> static void Describe(D& d) {
    d("color", &Light::color);
    d("intensity", &Light::intensity);
    d("shadows", &Light::shadows);
    d("shadowStrength", &Light::shadowStrength);
  }

  // The first enabled light; none when the scene has no light.
  static Light* sun();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
