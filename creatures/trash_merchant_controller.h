#pragma once
// The trash merchant: while the player stands at it, it takes the things of their backpack one by one,
// faster and faster, fills a value line with each thing's worth, and pays coins each time the line
// overflows. Its line and pay can come from the remote "trashInfo" document.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "quests/recycle_trash_quest.h"

namespace by {

class BackPackController;
class FillLineUIElement;
class IThingSounds;
class ThingsPositionManager;

struct TrashMerchantRemoteData {
  int fullLineValue = 100;
  int rewardGemsCount = 10;
  template <class D> static void Describe(D& d) {
    d("fullLineValue", &TrashMerchantRemoteData::fullLineValue);
    d("rewardGemsCount", &TrashMerchantRemoteData::rewardGemsCount);
  }
};

class TrashMerchantController : public Behaviour, public ITrashMerchant {
 public:
  float distanceToLook = 5;
  float rotationDamping = 10;
  int fullLineValue = 100;
  int rewardGemsCount = 10;
  Ref<GameObject> unitTransform;   // the figure that turns
  Ref<GameObject> targeTransform;  // where things fly to and coins appear
  std::vector<float> thingsSpeedCoefficients{0.1f, 0.07f, 0.045f};
  std::vector<int> thingsCountAfterDestroyed{10, 18, 25};
  TemplateRef fillLinePrefab;
  std::shared_ptr<Asset> soundConfig;  // the overflow sound

  template <class D> static void Describe(D& d) {
    d("distanceToLook", &TrashMerchantController::distanceToLook);
    d("rotationDamping", &TrashMerchantController::rotationDamping);
    d("fullLineValue", &TrashMerchantController::fullLineValue);
    d("rewardGemsCount", &TrashMerchantController::rewardGemsCount);
    d("unitTransform", &TrashMerchantController::unitTransform);
    d("targeTransform", &TrashMerchantController::targeTransform);
    d("thingsSpeedCoefficients", &TrashMerchantController::thingsSpeedCoefficients);
    d("thingsCountAfterDestroyed", &TrashMerchantController::thingsCountAfterDestroyed);
    d("fillLinePrefab", &TrashMerchantController::fillLinePrefab);
    d("soundConfig", &TrashMerchantController::soundConfig);
  }

  // ---- ITrashMerchant ----
  int FullLineValue() const override { return fullLineValue; }
  int CurrentValue() const override { return currentLineValue_; }
  Transform* MerchantTransform() override { return &transform(); }
  Event<int>& OnValueSetted() override { return onValueSetted_; }
  Event<>& OnExchangedResources() override { return onExchangedResources_; }

  float CurrentDropSpeed() const { return currentDropSpeed_; }
  int DroppedThingsCount() const { return droppedThingsCount_; }
  FillLineUIElement* FillLine() const { return fillLine_.get(); }
  // Adds a thing's worth to the line and pays for every overflow; what the merchant does with each thing
  // it takes.
  void AddWorth(int worth);

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  Routine Take(Ref<BackPackController> backpack);
  void TakeOne(BackPackController& backpack);
  float PauseAfter(int taken) const;
  void SetLineShown(bool shown);
  void StopTaking();

  int currentLineValue_ = 0;
  int droppedThingsCount_ = 0;
  float currentDropSpeed_ = 0.1f;
  float sqrDistanceToLook_ = 25;
  bool lineShowed_ = true;
  Ref<GameObject> user_;
  Ref<BackPackController> backPack_;
  Ref<Component> soundsController_;
  Ref<ThingsPositionManager> positionManager_;
  Ref<FillLineUIElement> fillLine_;
  RoutineHandle taking_;
  bool moneyShown_ = false;
  Event<int> onValueSetted_;
  Event<> onExchangedResources_;
};

}  // namespace by
