#pragma once
// A farm: a pile of one kind that its farmers fill and the player empties. Farmers standing in its trigger
// give one thing per tick, other units take one; the pile is saved with the level. Extra farmers come from
// the several-farmers boost (offered by a rewarded button over the farm while the player stands in its
// trigger), interstitials top the pile up for the seconds they took.
#include <vector>

#include "core/savable_object_base.h"
#include "core/interface_ref.h"
#include "platform/core/resources.h"
#include "production/farm_building.h"
#include "production/farm_config.h"
#include "things/thing_container.h"

namespace by {

class BackPackController;
class BaseAspect;
class Collider;
class FarmController;
class RewardedFlowingUIElement;
class Text;
class ThingsPositionManager;

// A farmer unit, as its farm sees it: told which farm it works for, its index (0 for the farm's own
// farmer, 1, 2, ... for extras) and the kind to gather.
class IFarmer {
 public:
  virtual ~IFarmer() = default;
  virtual void SetStorage(FarmController* farm, int index, const ThingConfigPtr& kind) = 0;
};

// Marks a unit that brings things to a farm rather than taking them.
class ResourceGiverUnit : public Behaviour {};

class FarmController : public SavableObjectBase, public IThingContainer, public IFarmBuilding {
 public:
  static constexpr int kSitPoints = 4;

  FarmConfigPtr config;
  Ref<GameObject> defaultFarmer;
  TemplateRef farmerPrefab;
  Ref<Text> nameText;
  Ref<Collider> processingTrigger;
  Ref<GameObject> thingsRoot;
  int stuckSize = 5;
  float proceedDelay = 0.2f;
  std::vector<Ref<GameObject>> spawnPoints;
  TemplateRef flowingPrefab;  // the more-farmers offer; none: no offer

  template <class D> static void Describe(D& d) {
    d("config", &FarmController::config);
    d("defaultFarmer", &FarmController::defaultFarmer);
    d("farmerPrefab", &FarmController::farmerPrefab);
    d("nameText", &FarmController::nameText);
    d("processingTrigger", &FarmController::processingTrigger);
    d("thingsRoot", &FarmController::thingsRoot);
    d("stuckSize", &FarmController::stuckSize);
    d("proceedDelay", &FarmController::proceedDelay);
    d("spawnPoints", &FarmController::spawnPoints);
    d("flowingPrefab", &FarmController::flowingPrefab);
  }

  const FarmConfigPtr& Config() const { return config; }
  const std::vector<ThingPtr>& Things() const { return things_; }
  const std::vector<Vec3>& SitPoints() const { return sitPoints_; }
  // Where farmers unload and extras appear; the farm itself when none are set.
  std::vector<Vec3> SpawnPoints() const;
  bool ExtraUnitsSpawned() const { return extraUnitsSpawned_; }
  RewardedFlowingUIElement* FlowingUIElement() const { return flowingUIElement_.get(); }

  // The several-farmers boost began: `count` extra farmers come, 0.45 s apart; once per level.
  void OnSeveralFarmersAdded(int count);
  void InitializeVisuals();

  // ---- IThingContainer ----
  by::ThingContainerType ThingContainerType() const override { return by::ThingContainerType::Non; }
  bool IsEmpty() const override { return things_.empty(); }
  bool IsFull() const override;
  bool CanAddThing(const Thing* thing) const override;
  bool CanAddThing(const ThingConfig* kind) const override;
  // The pile takes it with a flight; the sound flag is not used.
  void AddThing(const ThingPtr& thing, bool playSound) override;
  // The top thing whatever kind is asked.
  ThingPtr GetThing(const ThingConfig* kind) override;
  bool ContainsThing(const ThingConfig* kind) const override;
  int CountOfThings(const ThingConfig* kind) const override;

  // ---- IFarmBuilding ----
  std::string FarmName() const override { return config ? config->FarmName : std::string(); }
  std::string FarmIcon() const override { return config ? config->FarmIcon : std::string(); }
  ThingConfigPtr EstimatedThing() const override { return config ? config->EstimatedThing : nullptr; }
  int SlotsCount() const override { return config ? config->SlotsCount : 0; }
  bool IsLocked() const override { return isLocked_; }
  void SetIsLocked(bool value) override;
  bool IsHideaded() const override { return isHideaded_; }
  void SetIsHideaded(bool value) override { isHideaded_ = value; }

  // ---- saving ----
  std::string GetSaveName() const override { return config ? config->name : std::string(); }
  void Load() override;
  void UpdateSavableData() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnUnitEnter(Collider* other);
  void OnUnitExit(Collider* other);
  void AddFlowingElement();
  // Follows the player's several-farmers boost, the one running now included.
  void FollowSeveralFarmersBoost();
  void OnAspectAdded(BaseAspect& aspect);
  void OnPressFlowing();
  // The player at the gate while more farmers may still come: the offer shows.
  bool Offers(const Collider* other) const;
  void Exchange();
  Routine SpawnExtraFarmers(int count);
  Routine FastForward(int seconds);
  void AddMade();
  static void Assign(GameObject* farmer, FarmController* farm, int index, const ThingConfigPtr& kind);

  std::vector<ThingPtr> things_;  // bottom first
  struct Giver {
    Ref<BackPackController> backpack;
    int given = 0;  // things handed over since it came or last emptied
  };
  std::vector<Giver> givers_;
  std::vector<Ref<BackPackController>> takers_;
  std::vector<Vec3> sitPoints_;
  float nextProceedTime_ = 0;
  bool extraUnitsSpawned_ = false;
  bool isLocked_ = false;
  bool isHideaded_ = false;
  Ref<ThingsPositionManager> positionManager_;
  Ref<RewardedFlowingUIElement> flowingUIElement_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace by
