#pragma once
// Two world texts beside a factory's piles showing "{0}x" of what goes in and out, each only above 1.
#include "platform/core/behaviour.h"

namespace by {

class Text;

class InOutFactoryVisualTexts : public Behaviour {
 public:
  Ref<Text> inProductionText;
  Ref<Text> outProductionText;

  template <class D> static void Describe(D& d) {
    d("inProductionText", &InOutFactoryVisualTexts::inProductionText);
    d("outProductionText", &InOutFactoryVisualTexts::outProductionText);
  }

  void SetValues(int inValue, int outValue);
};

}  // namespace by
