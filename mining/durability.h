#pragma once
// The hits a zone (or the health a creature) has left. Setting a new value raises the change event; the
// same value changes nothing.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "things/durability_counter.h"

namespace by {

class Durability : public Behaviour, public IDurability {
 public:
  int maxDurability = 100;
  Event<int> OnChangeDurability;

  template <class D> static void Describe(D& d) { d("maxDurability", &Durability::maxDurability); }

  int MaxDurability() const { return maxDurability; }
  int CurrentDurability() const override { return currentDurability_; }
  void SetCurrentDurability(int value) override;
  // Current over maximum; 0 when the maximum is not positive.
  float Ratio() const {
    return maxDurability > 0 ? static_cast<float>(currentDurability_) / static_cast<float>(maxDurability) : 0;
  }

 protected:
  void Awake() override { currentDurability_ = maxDurability; }

 private:
  int currentDurability_ = 100;
};

}  // namespace by
