#pragma once
// A small rewarded button floating over an object in the world: pressing it shows the rewarded
// advertisement and runs its completion only when the advertisement was watched to its end.
#include <functional>
#include <string>

#include "core/reward_type.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"
#include "ui/canvas_group_panel.h"

namespace by {

class RewardedFlowingUIElement : public CanvasGroupPanel {
 public:
  Ref<Animator> adsNotReadyAnimator;  // "Show" while no advertisement is ready
  Ref<Text> descriptionText;

  template <class D> static void Describe(D& d) {
    CanvasGroupPanel::Describe(d);
    d("adsNotReadyAnimator", &RewardedFlowingUIElement::adsNotReadyAnimator);
    d("descriptionText", &RewardedFlowingUIElement::descriptionText);
  }
  template <class M> static void Methods(M& m) { m("OnPressReward", &RewardedFlowingUIElement::OnPressReward); }

  void Initialize(const std::string& name, RewardType type, std::function<void()> completed);
  void OnPressReward();
  RewardType rewardType() const { return rewardType_; }

 private:
  std::function<void()> onCompleted;
  RewardType rewardType_ = RewardType::EnchantedTool;
};

}  // namespace by
