#pragma once
// A factory's rewarded speed-up: an offer that appears while the player stands near the factory; once its
// advertisement was watched, the factory produces with the short cycle until the level is finished, also
// across restarts within the level (a stored float under "Fac" + the factory's name). The offer's button
// follows infoShowed and calls OnPressReward.
#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "platform/core/event.h"
#include "platform/core/registry.h"
#include "production/factory_advertisement.h"

namespace by {

struct AdvertisementModuleConfig : Asset {
  float ProductionTime = 1;       // cycle seconds while sped up
  float SqrDistanceToShow = 36;   // squared metres from the factory within which the offer shows
  float DistanceCheckDelay = 0.5f;
  std::string DefaultMaterial;
  std::string UiPrefab;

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
  void ApplyAdvertisement();

  bool infoShowed() const { return infoShowed_; }
  Event<bool> OnInfoShowedChanged;
  float productionTime() const { return productionTime_; }

 private:
  void SetInfoShowed(bool shown);
  void OnLevelState(GameState state);

  std::shared_ptr<const AdvertisementModuleConfig> config_;
  Ref<GameObject> target_;
  Vec3 middlePosition_;
  std::string prefsName_;
  float productionTime_ = 1;
  float timeToDeactivate_ = 0;
  float nextDistanceCheckTime_ = 0;
  bool infoShowed_ = false;
  Subscription levelState_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace by
