#pragma once
// Draws a coloured rim around every renderer of its object and the object's children.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace by {

class Outline : public Behaviour {
 public:
  Vec4 outlineColor{1, 1, 1, 1};
  float outlineWidth = 3;  // screen pixels

  template <class D> static void Describe(D& d) {
    d("outlineColor", &Outline::outlineColor);
    d("outlineWidth", &Outline::outlineWidth);
  }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
