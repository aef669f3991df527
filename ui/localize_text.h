#pragma once
// Puts the localised text of its key into the text on the same object when created.
#include <string>

#include "platform/core/behaviour.h"

namespace by {

class LocalizeText : public Behaviour {
 public:
  std::string key;
  template <class D> static void Describe(D& d) { d("key", &LocalizeText::key); }
  void Awake() override;
};

}  // namespace by
