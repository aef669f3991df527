#pragma once
// The backpack offer lying in the level: it appears after its timer (with the last-chain rule, only
// once the last quest chain is reached), and standing on it offers the bigger-backpack boost for a
// rewarded advertisement: the first time in the full offer panel, later from a floating button. It goes once the player
// has the boost, from here or from anywhere else.
#include <memory>

#include "aspects/backpack_aspect.h"
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/resources.h"

namespace by {

class AdsItemPanel;
class CharacterAspectsController;
class Collider;
class QuestsController;
class RewardedFlowingUIElement;

class BackPackSpawner : public Behaviour {
 public:
  std::shared_ptr<BackpackAspectConfig> config;
  Ref<Collider> selfCollider;  // its trigger; its own collider when unset
  float timeToAppear = 30;
  Ref<GameObject> visualTransform;  // the backpack model
  Ref<Animator> selfAnimator;
  TemplateRef flowingPrefab;
  bool useOnlyOnLastChain = false;

  template <class D> static void Describe(D& d) {
    d("config", &BackPackSpawner::config);
    d("selfCollider", &BackPackSpawner::selfCollider);
    d("timeToAppear", &BackPackSpawner::timeToAppear, Range{0, 1e6});
    d("visualTransform", &BackPackSpawner::visualTransform);
    d("selfAnimator", &BackPackSpawner::selfAnimator);
    d("flowingPrefab", &BackPackSpawner::flowingPrefab);
    d("useOnlyOnLastChain", &BackPackSpawner::useOnlyOnLastChain);
  }

  bool IsActive() const { return isActive; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  bool OnLastChain() const;
  void Appear();
  void RemoveOffer();
  void ShowPanel();
  void ReleasePanel();

  Ref<CharacterAspectsController> aspectsContainer;
  Ref<RewardedFlowingUIElement> flowingUIElement;
  Ref<QuestsController> questsController;
  Ref<AdsItemPanel> adsPanel;
  Subscription panelTaken_, panelHides_;
  bool firstTrigger = true;
  bool isActive = false;
};

}  // namespace by
