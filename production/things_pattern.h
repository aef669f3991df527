#pragma once
// The slot-filling mechanism behind construction sites and the main building: a unit that carries things
// and stands in the pattern's trigger hands them over one by one, each flying into the next free node of
// its kind, until every node holds a thing. Patterns only fill upwards and never give things back.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/savable_object_base.h"
#include "core/save_records.h"
#include "production/ilockable.h"
#include "production/pattern_stage.h"
#include "production/things_pattern_config.h"
#include "production/unit_routines.h"
#include "things/thing.h"
#include "things/thing_container.h"

namespace by {

class BackPackController;
class Collider;
class ThingsPositionManager;

class ThingsPattern : public SavableObjectBase, public ILockable {
 public:
  struct PatternNode {
    ThingsPatternConfig::Node Node;
    int NodeIndex = 0;  // its index in the config's Nodes
    ThingPtr CurrentThing;
    bool IsFilled() const { return CurrentThing != nullptr; }
  };
  // One kind's nodes in config order.
  struct KindNodes {
    ThingConfigPtr Kind;
    std::vector<PatternNode> Nodes;
    int FreeCount = 0;
    size_t firstFreeHint = 0;  // nodes below it are filled (nodes only ever fill)
  };
  struct IncreasedPatternInfo {
    float CurrentValue = 0;             // accumulated fraction
    float CoefficientPerPlacement = 0;  // coefficient - 1
    float VisualPlacementCoefficient = 1;
  };

  bool IsMainConstruction = false;
  Ref<Collider> triggerCollider;  // where units hand things over
  float delay = 0.2f;             // game seconds after each placement
  bool showAdsOnClearUnit = false;
  // When set, only these kinds are accepted (the quests narrow the main building to the current kind).
  std::optional<ThingConfigSet> AllowToGrabThings;
  // For every node filled, and once for a carried thing consumed without a node.
  Event<const ThingConfigPtr&> OnThingPlaced;

  template <class D> static void Describe(D& d) {
    d("IsMainConstruction", &ThingsPattern::IsMainConstruction);
    d("triggerCollider", &ThingsPattern::triggerCollider);
    d("delay", &ThingsPattern::delay);
    d("patternConfig", &ThingsPattern::patternConfig_);
    d("showAdsOnClearUnit", &ThingsPattern::showAdsOnClearUnit);
  }

  const ThingsPatternConfigPtr& PatternConfig() const { return patternConfig_; }
  // Rebuilds the pattern empty: its children are destroyed.
  void SetPatternConfig(ThingsPatternConfigPtr config);
  Collider* TriggerCollider() const { return triggerCollider.get(); }

  // ---- state ----
  float FillRate() const;
  bool IsCompleted() const { return FillRate() >= 1; }
  const ThingConfigSet& RequiredThings() const { return requiredThings_; }
  const ThingConfigSet& AllThingTypes() const { return allThingTypes_; }
  const std::vector<KindNodes>& NodesMap() const { return nodesMap_; }
  const KindNodes* NodesOf(const ThingConfig* kind) const;
  // Free nodes per kind, in the order of each kind's first node.
  std::vector<std::pair<ThingConfigPtr, int>> NodesEstimatedCount() const;
  int NodesCount() const { return nodesCount_; }
  int GetCountOfThings(const ThingConfig* kind) const;
  float GetIncreasedPatternVisualCoefficient(const ThingConfig* kind) const;
  // How many carried things `count` nodes of the kind take: count / coefficient rounded up.
  int GetPatternValueWithCoefficient(int count, const ThingConfig* kind) const;
  const std::map<const ThingConfig*, IncreasedPatternInfo>& IncreasedPatterns() const { return increasedPatterns_; }

  // ---- changes ----
  // Fills every free node with new things flown from the pattern's position.
  void ForceFill();
  // The level's main building; it may ask for the main-building interstitial.
  void MarkAsMainConstruction();
  // Unsubscribes from the interstitial service (the zone builder calls it when it goes).
  void CleanUp();

  // ---- ILockable ----
  bool IsLocked() const override { return isLocked_; }
  void SetIsLocked(bool value) override { isLocked_ = value; }
  bool IsHideaded() const override { return isHideaded_; }
  void SetIsHideaded(bool value) override { isHideaded_ = value; }

  // ---- saving ----
  std::string GetSaveName() const override { return patternConfig_ ? patternConfig_->name : std::string(); }
  PatternSaveData GetSaveData() const;
  // Re-initialises, then fills the nodes the record lists (all of them when it is complete).
  void LoadSaveData(const PatternSaveData* record);
  void Load() override;
  void UpdateSavableData() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void UpdateState();
  // After things were handed over: reports the pattern filling up and the main building's new stages.
  void ReportProgress();
  // Counts the stages already passed without reporting them (a new main building, a loaded save).
  void SyncStages();
  void BuildIncreasedCoefficients();
  KindNodes* MutableNodesOf(const ThingConfig* kind);
  PatternNode* FirstFreeNode(KindNodes& kind);
  // Puts the thing in the node and flies it there (or, unless `fly`, places it at once).
  void FillNode(KindNodes& kind, PatternNode& node, const ThingPtr& thing, bool fly = true);
  void FlyToNode(const PatternNode& node, const ThingPtr& thing);
  // Nodes one carried thing of the kind fills, with its coefficient's running fraction.
  int PlacementsFor(const ThingConfig* kind);
  const ThingConfigSet& AcceptedKinds();

  void OnUnitEnter(Collider* other);
  void OnUnitExit(Collider* other);
  Routine HandOver(Ref<BackPackController> backpack);
  void RequestInterstitial(BackPackController& backpack);
  void OnInterstitialTimePassed(int seconds);

  ThingsPatternConfigPtr patternConfig_;
  std::vector<KindNodes> nodesMap_;
  ThingConfigSet requiredThings_;
  ThingConfigSet allThingTypes_;
  std::map<const ThingConfig*, IncreasedPatternInfo> increasedPatterns_;
  int nodesCount_ = 0;
  int filledCount_ = 0;
  bool reportedFilled_ = false;
  std::vector<PatternStage> stages_;  // the main building's stages in effect
  size_t stagesPassed_ = 0;
  bool isLocked_ = false;
  bool isHideaded_ = false;
  Ref<ThingsPositionManager> positionManager_;
  Ref<BackPackController> lastBackPack_;
  UnitRoutines units_;
  Subscription enterSubscription_, exitSubscription_, interstitialSubscription_;
};

}  // namespace by
