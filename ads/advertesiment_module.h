#pragma once
// A factory's rewarded speed-up: an offer that appears while the player stands near the factory; once its
// advertisement was watched, the factory produces with the short cycle until the level is finished, also
// across restarts within the level (a stored float under "Fac" + the factory's name). The offer's button
// (the config's UiPrefab, over the factory in the scene's object-info panel) follows infoShowed and calls
// OnPressReward.
#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/reward_type.h"
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "production/factory_advertisement.h"

namespace by {

class IFactoryUpgradeElement;

struct AdvertisementModuleConfig : Asset {
  float ProductionTime = 1;       // cycle seconds while sped up
  float SqrDistanceToShow = 36;   // squared metres from the factory within which the offer shows
  float DistanceCheckDelay = 0.5f;
  std::string DefaultMaterial;
  TemplateRef UiPrefab;  // the offer button; none: no button

  template <class D> static void Describe(D& d) {
    d("ProductionTime", &AdvertisementModuleConfig::ProductionTime, Range{0.05, 3600});
    d("SqrDistanceToShow", &AdvertisementModuleConfig::SqrDistanceToShow, Range{0, 1e6});
    d("DistanceCheckDelay", &AdvertisementModuleConfig::DistanceCheckDelay, Range{0, 60});
    d("DefaultMaterial", &AdvertisementModuleConfig::DefaultMaterial);
    d("UiPrefab", &AdvertisementModuleConfig::UiPrefab);
  }
};

class AdvertesimentModule : public IFactoryAdvertisement {
 public:
  static constexpr const char* kConfigPath = "Configs/AdvertisementModuleConfig";
  static constexpr float kGrantedSeconds = 100;

  explicit AdvertesimentModule(const FactoryAdvertisementSetup& setup);
  ~AdvertesimentModule() override;
  // Factories make their speed-up with this module from now on.
  static void Register();

  bool BonusActive() const override { return timeToDeactivate_ > 0; }
  float CalculateProductionTime(float defaultTime) const override {
    return BonusActive() ? productionTime_ : defaultTime;
  }
  void CustomUpdate(float deltaTime) override;
  void Deactivate() override;

  // The offer was pressed: false (nothing asked) when no advertisement is ready; otherwise the speed-up
  // is granted once the advertisement was watched to its end.
  bool OnPressReward();
  // The several-factories advertisement while the aspects panel is in use, else the factory's own.
  static RewardType OfferRewardType();
  // The speed-up is granted; with the aspects panel in use the player also gets the several-factories boost.
  void ApplyAdvertisement();

  bool infoShowed() const { return infoShowed_; }
  Event<bool> OnInfoShowedChanged;
  float productionTime() const { return productionTime_; }
  // The offer button, while it exists.
  GameObject* UiElementObject() const { return uiObject_.get(); }

 private:
  void AddUiElement(GameObject* factory);
  IFactoryUpgradeElement* UiElement() const { return uiObject_ ? uiElement_ : nullptr; }
  void SetInfoShowed(bool shown);
  void HideOffer();
  void OnLevelState(GameState state);

  std::shared_ptr<const AdvertisementModuleConfig> config_;
  Ref<GameObject> target_;
  Vec3 middlePosition_;
  std::string prefsName_;
  float productionTime_ = 1;
  float timeToDeactivate_ = 0;
  float nextDistanceCheckTime_ = 0;
  bool infoShowed_ = false;
  Ref<GameObject> uiObject_;
  IFactoryUpgradeElement* uiElement_ = nullptr;
  Subscription levelState_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace by
