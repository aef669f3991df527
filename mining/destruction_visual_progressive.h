#pragma once
// Stages of a zone's look by remaining durability: each entry shows while the durability ratio lies at or
// below its factor and above the next entry's. Entries come by decreasing factor.
#include <vector>

#include "mining/durability.h"
#include "platform/core/behaviour.h"

namespace by {

class DestructionVisualProgressive : public Behaviour {
 public:
  struct VisualOptions {
    Ref<GameObject> Visual;
    float DurabilityFactor = 1;
    template <class D> static void Describe(D& d) {
      d("Visual", &VisualOptions::Visual);
      d("DurabilityFactor", &VisualOptions::DurabilityFactor);
    }
  };

  std::vector<VisualOptions> visuals;
  bool punchOnChange = false;
  Ref<Durability> durability;  // the zone's; the one on this object or above it when unset

  template <class D> static void Describe(D& d) {
    d("visuals", &DestructionVisualProgressive::visuals);
    d("punchOnChange", &DestructionVisualProgressive::punchOnChange);
    d("durability", &DestructionVisualProgressive::durability);
  }

 protected:
  void Start() override;

 private:
  void Apply();
  bool Shows(size_t i, float ratio) const;
};

}  // namespace by
