#pragma once
// Shows the mining animation and the tool that fits the zone being mined (an axe for wood, a pick for
// stone): the animator's "Mine" flag follows the unit's stage.
#include <vector>

#include "mining/mining_unit.h"
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"

namespace by {

class MiningUnitVisual : public Behaviour {
 public:
  static constexpr const char* kMineParameter = "Mine";

  struct MiningTool {
    Ref<GameObject> Tool;
    std::vector<ThingConfigPtr> ThingToSpawn;  // the kinds it is shown for
    template <class D> static void Describe(D& d) {
      d("Tool", &MiningTool::Tool);
      d("ThingToSpawn", &MiningTool::ThingToSpawn);
    }
  };

  Ref<Animator> animator;
  std::vector<MiningTool> tools;
  Ref<MiningUnit> miningUnit;  // the one on this object when unset

  template <class D> static void Describe(D& d) {
    d("animator", &MiningUnitVisual::animator);
    d("tools", &MiningUnitVisual::tools);
    d("miningUnit", &MiningUnitVisual::miningUnit);
  }

  void ChangeAnimator(Animator* newAnimator) { animator = newAnimator; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ApplyStage(MiningUnit::MiningStage stage);
  void UpdateTool();
};

}  // namespace by
