#pragma once
// One factory: units drop input things on its input piles, the factory consumes a fixed recipe and after
// its cycle time puts a batch of outputs on its output piles, which units collect. Piles are saved with
// the level; an advertisement speed-up shortens the cycle; the seconds an interstitial took are made up.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savable_object_base.h"
#include "core/save_records.h"
#include "production/building_hooks.h"
#include "production/factory_config.h"
#include "production/factory_icon.h"
#include "production/ilockable.h"
#include "production/unit_routines.h"
#include "things/thing.h"

namespace by {

class BackPackController;
class BoxRenderer;
class Collider;
class FactoryVisual;
class IFactoryAdvertisement;
class Text;
class ThingsPositionManager;

class FactoryController : public SavableObjectBase, public IHasProgress, public ILockable {
 public:
  // One kind's pile, in recipe order; the last thing is the top.
  struct Pile {
    ProductionInfo Info;
    Vec3 SpawnPosition{0};  // world base of the pile
    std::vector<ThingPtr> Things;
    int Size() const { return static_cast<int>(Things.size()); }
  };

  FactoryConfigPtr factoryConfig;
  Ref<Collider> inThingsTrigger;
  Ref<Collider> outThingTrigger;
  Ref<GameObject> factoryVisualAnchor;
  Ref<Text> factoryNameText;
  std::shared_ptr<Asset> advertisementModuleConfig;
  TemplateRef iconPrefab;
  std::vector<FactoryVisualIconPosition> inPositions;
  std::vector<FactoryVisualIconPosition> outPositions;
  float spawnPositionsYOffset = 0.25f;
  TemplateRef progressbarPrefab;
  Ref<GameObject> objectToSwitchOff;  // deactivated on creation
  std::vector<Ref<BoxRenderer>> groundRenderers;

  Event<const ThingConfigPtr&> OnPlaced;  // an input was taken from a unit
  Event<const ThingConfigPtr&> OnPicked;  // an output was handed to a unit
  Event<> OnProduced;                     // a cycle completed

  template <class D> static void Describe(D& d) {
    d("factoryConfig", &FactoryController::factoryConfig);
    d("inThingsTrigger", &FactoryController::inThingsTrigger);
    d("outThingTrigger", &FactoryController::outThingTrigger);
    d("factoryVisualAnchor", &FactoryController::factoryVisualAnchor);
    d("factoryNameText", &FactoryController::factoryNameText);
    d("advertisementModuleConfig", &FactoryController::advertisementModuleConfig);
    d("iconPrefab", &FactoryController::iconPrefab);
    d("inPositions", &FactoryController::inPositions);
    d("outPositions", &FactoryController::outPositions);
    d("spawnPositionsYOffset", &FactoryController::spawnPositionsYOffset);
    d("progressbarPrefab", &FactoryController::progressbarPrefab);
    d("objectToSwitchOff", &FactoryController::objectToSwitchOff);
    d("groundRenderers", &FactoryController::groundRenderers);
  }

  FactoryController();
  ~FactoryController() override;

  const FactoryConfigPtr& Config() const { return factoryConfig; }
  const std::vector<Pile>& InPiles() const { return inPiles_; }
  const std::vector<Pile>& OutPiles() const { return outPiles_; }
  FactoryVisual* Visual() const { return visual_.get(); }
  // The rewarded speed-up, when the advertisement flow provides one.
  IFactoryAdvertisement* AdvertisementModule() const { return advertisementModule_.get(); }
  bool IsInitialized() const { return isInitialized_; }

  float ProgressFactor() const override;
  float CycleTime() const;
  bool CanProductItems() const;
  ThingConfigPtr FirstInThingConfig() const;
  int InThingsCount() const;
  int OutThingsCount() const;
  Vec3 InThingsPosition() const;
  Vec3 OutThingsPosition() const;
  int EstimatedThingsOnOut() const;
  // Draws the name, the recipe icons and the model once.
  void InitializeVisuals();
  // The several-factories boost began: the speed-up is granted and the running cycle ends now.
  void OnUpgradeSeveralFactoriesAdded();

  bool IsLocked() const override { return isLocked_; }
  void SetIsLocked(bool value) override;
  bool IsHideaded() const override { return isHideaded_; }
  void SetIsHideaded(bool value) override { isHideaded_ = value; }

  // ---- saving ----
  std::string GetSaveName() const override { return factoryConfig ? factoryConfig->name : std::string(); }
  FactorySaveData GetSaveData() const;
  void LoadSaveData(const FactorySaveData* record);
  void Load() override;
  void UpdateSavableData() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Side {
    float offset;
    Vec3 scale;
  };

  Side InSide() const;
  Side OutSide() const;
  void DrawIcons(const std::vector<ProductionInfo>& kinds, const std::vector<FactoryVisualIconPosition>& layouts,
                 bool input, std::vector<Pile>& piles);
  Vec3 InCell(const Pile& pile, int index) const;
  Vec3 OutCell(const Pile& pile, int index) const;
  void AddToPile(Pile& pile, const ThingPtr& thing, Vec3 localPosition, Vec3 scale);
  void RestartCycle();
  void Consume();
  void Produce(bool fastForward);
  void SetBarShown(bool shown);

  void Listen(Collider* trigger, bool input);
  void OnUnitEnter(Collider* other, bool input);
  void OnUnitExit(Collider* other, bool input);
  Routine ProductionRoutine();
  Routine WorkEffectRoutine();
  Routine InputRoutine(Ref<BackPackController> backpack);
  Routine OutputRoutine(Ref<BackPackController> backpack);
  void TakeOneInput(BackPackController& backpack);
  void GiveOutputs(BackPackController& backpack);
  void FastForward(int seconds);

  std::vector<Pile> inPiles_, outPiles_;
  bool visualsDrawn_ = false;
  bool isInitialized_ = false;
  bool isLocked_ = false;
  bool isHideaded_ = false;
  float currentProgressTime_ = 0;
  int countThingsToShowAds_ = 10;
  Ref<FactoryVisual> visual_;
  Ref<ThingsPositionManager> positionManager_;
  Ref<GameObject> progressbar_;
  std::unique_ptr<IFactoryAdvertisement> advertisementModule_;
  UnitRoutines inUnits_, outUnits_;
  std::vector<Subscription> triggerSubscriptions_;
  Subscription interstitialSubscription_;
  Subscription aspectsSubscription_;
  // Follows the player's several-factories boost, the one running now included.
  void FollowSeveralFactoriesBoost();
};

}  // namespace by
