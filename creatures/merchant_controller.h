#pragma once
// The upgrade merchant: a figure that turns to face the player and opens the character-upgrades panel
// while the player stands close. It may stay hidden until the quests reach the upgrade quest.
#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace by {

class QuestsController;
class UpgradeCharacteristicsQuest;

class MerchantController : public Behaviour {
 public:
  bool hideUntilQuest = false;
  float distanceToLook = 5;
  float distanceToOffer = 3;
  float rotationDamping = 10;

  template <class D> static void Describe(D& d) {
    d("hideUntilQuest", &MerchantController::hideUntilQuest);
    d("distanceToLook", &MerchantController::distanceToLook);
    d("distanceToOffer", &MerchantController::distanceToOffer);
    d("rotationDamping", &MerchantController::rotationDamping);
  }

  bool IsUpgradesPanelShowed() const { return isUpgradesPanelShowed_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnActiveQuestChanged();

  Ref<QuestsController> questsController_;
  Ref<GameObject> user_;
  bool isUpgradesPanelShowed_ = false;
  float sqrDistanceToLook_ = 0;
  float sqrDistanceToOffer_ = 0;
  UpgradeCharacteristicsQuest* upgradeQuest_ = nullptr;
  bool questSearched_ = false;
  Subscription questChanged_;
};

}  // namespace by
