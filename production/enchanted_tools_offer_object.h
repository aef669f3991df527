#pragma once
// The enchanted tool lying near the player: after a moment it can be walked onto, which offers the
// enchanted-tools boost for a rewarded advertisement; it stays for its life time and then shrinks away.
#include <memory>

#include "aspects/enchanted_tools_aspect.h"
#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

class CharacterAspectsController;
class Collider;
class RewardedFlowingUIElement;

class EnchantedToolsOfferObject : public Behaviour {
 public:
  float delayToShowPopup = 1;
  Ref<Collider> selfCollider;  // its own collider when unset
  TemplateRef flowingPrefab;

  template <class D> static void Describe(D& d) {
    d("delayToShowPopup", &EnchantedToolsOfferObject::delayToShowPopup, Range{0, 60});
    d("selfCollider", &EnchantedToolsOfferObject::selfCollider);
    d("flowingPrefab", &EnchantedToolsOfferObject::flowingPrefab);
  }

  void Activate(std::shared_ptr<const EnchantedToolsAspectConfig> config);
  void Deactivate();
  bool IsActive() const { return isActive; }
  float LifeTimeLeft() const { return lifeTime; }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void Grant();

  std::shared_ptr<const EnchantedToolsAspectConfig> config;
  bool isActive = false;
  float nextDelayToShowPopup = 0;
  float lifeTime = 0;
  Ref<RewardedFlowingUIElement> flowingUIElement;
  Ref<CharacterAspectsController> aspectsContainer;
};

}  // namespace by
