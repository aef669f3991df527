/*
 * Decides when a factory offers its rewarded speed-up and keeps the granted state. CustomUpdate
 * measures the distance to the target and shows or hides the offer; a press goes through
 * OnPressReward to the rewarded controller, and an earned reward comes back to ApplyAdvertisement.
 * The single value timeToDeactivate_ carries the state: above zero the speed-up is active and the
 * distance checks stop. It is also stored in PlayerPrefs, from which the constructor restores it,
 * until the level finishes.
 */
#include "ads/advertesiment_module.h"

#include <algorithm>

#include "ads/ads_bonus_behaviour_controller.h"
#include "ads/factory_upgrade_element.h"
#include "ads/rewarded_controller.h"
#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "core/in_game_controller_base.h"
#include "core/nuvoro_game_config.h"
#include "platform/core/resources.h"
#include "platform/core/world.h"
#include "platform/storage/player_prefs.h"
#include "production/building_hooks.h"

namespace by {

BY_ASSET(AdvertisementModuleConfig);

namespace {

// The factory's own config wins, then the shared asset, then built-in defaults, so config_ is
// never null.
std::shared_ptr<const AdvertisementModuleConfig> ConfigOf(const std::shared_ptr<Asset>& own) {
  if (auto config = std::dynamic_pointer_cast<const AdvertisementModuleConfig>(own)) return config;
  if (auto shared = Resources::Load<AdvertisementModuleConfig>(AdvertesimentModule::kConfigPath)) return shared;
  return std::make_shared<AdvertisementModuleConfig>();
}

}  // namespace

AdvertesimentModule::AdvertesimentModule(const FactoryAdvertisementSetup& setup)
    : config_(ConfigOf(setup.config)),
      target_(setup.target),
      middlePosition_(setup.middlePosition),
      prefsName_(setup.prefsName) {
  float remote = NuvoroGameConfig::Remote().factoryMaxProduction;
  // A remote value of zero or less means no override.
  productionTime_ = remote > 0 ? remote : config_->ProductionTime;
  if (PlayerPrefs::HasKey(prefsName_)) timeToDeactivate_ = PlayerPrefs::GetFloat(prefsName_);
  // Must follow the restore above, because AddUiElement asks BonusActive whether to hide the
  // button for good.
  AddUiElement(setup.factory.get());
  if (auto* level = InGameControllerBase::Find())
    levelState_ = level->OnChangeInGameState.Subscribe([this](GameState s) { OnLevelState(s); });
}

// The flag drops first: an advertisement callback still pending holds its own copy of the shared
// pointer and so can see that the module is gone. The button is detached because it was given a
// reference to this module.
AdvertesimentModule::~AdvertesimentModule() {
  *alive_ = false;
  levelState_.Unsubscribe();
  if (auto* element = UiElement()) element->Detach();
}

void AdvertesimentModule::AddUiElement(GameObject* factory) {
  if (!factory || !config_->UiPrefab) return;
  auto* panel = FindObjectOfType<IObjectInfosPanel>(true);
  if (!panel) return;
  uiObject_ = panel->AddElement(config_->UiPrefab, &factory->transform(), true);
  // A plain pointer into uiObject_; later use goes through UiElement(), which returns it only
  // while that object is there.
  uiElement_ = uiObject_ ? uiObject_->GetComponentInChildren<IFactoryUpgradeElement>(true) : nullptr;
  if (!uiElement_) return;
  uiElement_->Initialize(*this);
  uiElement_->HideImmediatelly();
  if (BonusActive()) uiElement_->HideAll();
}

void AdvertesimentModule::Register() {
  IFactoryAdvertisement::SetMaker([](const FactoryAdvertisementSetup& setup) -> std::unique_ptr<IFactoryAdvertisement> {
    return std::make_unique<AdvertesimentModule>(setup);
  });
}

void AdvertesimentModule::CustomUpdate(float deltaTime) {
  if (BonusActive()) return;
  nextDistanceCheckTime_ -= deltaTime;
  // The timer starts at 0, so the first update with a positive step checks at once; after that a
  // check comes about every DistanceCheckDelay seconds.
  if (nextDistanceCheckTime_ >= 0) return;
  nextDistanceCheckTime_ = config_->DistanceCheckDelay;
  GameObject* target = target_.get();
  if (!target) return SetInfoShowed(false);
  Vec3 d = target->transform().position() - middlePosition_;
  // Squared lengths avoid a root: with the default 36 the offer shows closer than 6 metres, so an
  // offset of (3, 0, 4) gives 25 and shows it, while exactly 6 metres does not.
  SetInfoShowed(glm::dot(d, d) < config_->SqrDistanceToShow);
}

void AdvertesimentModule::SetInfoShowed(bool shown) {
  // Only a change reaches the button and the listeners, so the repeated distance checks cost them
  // nothing.
  if (shown == infoShowed_) return;
  infoShowed_ = shown;
  if (auto* element = UiElement()) shown ? element->Show() : element->Hide();
  OnInfoShowedChanged.SafeInvoke(shown);
}

RewardType AdvertesimentModule::OfferRewardType() {
  return Game::AdsBonusBehaviourController().RemoteData().UseAdsPanel ? RewardType::UpgradeSeveralFactories
                                                                       : RewardType::UpgradeFactory;
}

bool AdvertesimentModule::OnPressReward() {
  RewardType type = OfferRewardType();
  RewardedController& rewarded = Game::RewardedController();
  if (!rewarded.RewardReady(type)) return false;
  // The factory may be gone (a scene change) by the time the advertisement closes.
  rewarded.ShowRewarded(type, [this, alive = alive_](bool earned) {
    if (earned && *alive) ApplyAdvertisement();
  });
  return true;
}

void AdvertesimentModule::ApplyAdvertisement() {
  // Adds to what is left: from 0 it becomes 100, and a further grant makes it 200. CustomUpdate
  // does not count it down.
  timeToDeactivate_ = std::max(timeToDeactivate_, 0.0f) + kGrantedSeconds;
  if (auto* element = UiElement()) element->ShowDelay(timeToDeactivate_);
  PlayerPrefs::SetFloat(prefsName_, timeToDeactivate_);
  PlayerPrefs::Save();
  HideOffer();
  if (OnUsed) OnUsed();
  if (!Game::AdsBonusBehaviourController().RemoteData().UseAdsPanel) return;
  if (auto* aspects = target_ ? target_->GetComponent<CharacterAspectsController>() : nullptr)
    aspects->AddAspect(AspectType::UpgradeSeveralFactories, true);
}

void AdvertesimentModule::Deactivate() {
  timeToDeactivate_ = 1;
  HideOffer();
}

void AdvertesimentModule::HideOffer() {
  SetInfoShowed(false);
  if (auto* element = UiElement()) element->Hide();
}

void AdvertesimentModule::OnLevelState(GameState state) {
  if (state != GameState::Finished) return;
  // Only the stored value goes, so the next module made under this name starts without the
  // speed-up; this one keeps its state.
  PlayerPrefs::DeleteKey(prefsName_);
  PlayerPrefs::Save();
}

}  // namespace by
