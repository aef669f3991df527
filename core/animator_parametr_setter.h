#pragma once
// Sets float parameters on the object's animator whenever it is enabled.
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace by {

struct AnimatorFloatParam {
  std::string ParamName;
  float Value = 0;
  template <class D> static void Describe(D& d) {
    d("ParamName", &AnimatorFloatParam::ParamName);
    d("Value", &AnimatorFloatParam::Value);
  }
};

class AnimatorParametrSetter : public Behaviour {
 public:
  std::vector<AnimatorFloatParam> floatParams;
  template <class D> static void Describe(D& d) { d("floatParams", &AnimatorParametrSetter::floatParams); }
  void OnEnable() override;
};

}  // namespace by
