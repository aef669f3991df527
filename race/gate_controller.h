#pragma once
// A gate on the way: the first racer carrying something through it has its stack changed by the gate's
// operation, then the gate is gone. A racer with nothing leaves it for the next one.
#include "platform/core/behaviour.h"
#include "platform/ui/text.h"
#include "race/gate_operation.h"

namespace by {

class BackPackController;
class ThingsPositionManager;

class GateController : public Behaviour {
 public:
  static constexpr float kShrinkTime = 0.5f;  // removed blocks shrink into the gate in this time

  Operation currentOperation = Operation::ToAdd;
  int variable = 1;
  Ref<Text> textOfAktion;
  Ref<GameObject> targeTransform;  // where added blocks come from and removed ones go; the gate when unset

  template <class D> static void Describe(D& d) {
    d("currentOperation", &GateController::currentOperation);
    d("variable", &GateController::variable);
    d("textOfAktion", &GateController::textOfAktion);
    d("targeTransform", &GateController::targeTransform);
  }

  std::string Label() const;
  bool AlreadyUsed() const { return alreadyUsed_; }
  // Changes the racer's stack, once per gate; false when it does nothing (empty backpack, used gate).
  bool Apply(BackPackController& racer);

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  Vec3 TargetPoint() const;
  void AddThings(BackPackController& racer, int n);
  void RemoveThings(BackPackController& racer, int n);

  int maxStack_ = 300;
  bool alreadyUsed_ = false;
  Ref<ThingsPositionManager> positionManager_;
};

}  // namespace by
