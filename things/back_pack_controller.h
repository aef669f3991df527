#pragma once
// The stack of things a unit carries (the player's character, farmers, racers), shown as a pile of small
// blocks on its back that grows cell by cell. Taking always takes from the top. The player's backpack is
// `savable`: it is stored with the level under "<object name>Bpck".
#include <string>
#include <vector>

#include "core/interface_ref.h"
#include "core/savable_object_base.h"
#include "core/save_records.h"
#include "platform/core/event.h"
#include "things/thing_container.h"
#include "things/thing_sizes.h"

namespace by {

class Collider;
class IMovementInput;
class IThingSounds;
struct ThingsOptions;
class ThingsPositionManager;

class BackPackController : public SavableObjectBase, public IExtendedThingContainer {
 public:
  Ref<GameObject> root;  // origin of the pile; the unit itself when unset
  // false: one kind at a time (equal things) and only the top counts for searches.
  bool keepsDifferentTypes = false;
  int defaultThingsCount = 27;
  by::ThingContainerType thingContainerType = by::ThingContainerType::Non;
  // When not empty, only these kinds may be added.
  std::vector<ThingConfigPtr> estimatedThings;
  int pickedRowWidth = 3;
  int pickedRowHeight = 3;
  float stockScale = GlobalConstants::Things::STOCK_SIZE.x;
  float stockOffset = GlobalConstants::Things::STOCK_OFFSET;
  bool ableGetFromFactory = true;
  bool ableGiveToFactory = true;
  bool ableBuildThings = false;
  bool savable = false;

  Event<const ThingPtr&> OnThingAdded;
  Event<const ThingPtr&> OnThingRemoved;
  Event<bool> OnChangeUnpacking;

  template <class D> static void Describe(D& d) {
    d("root", &BackPackController::root);
    d("keepsDifferentTypes", &BackPackController::keepsDifferentTypes);
    d("defaultThingsCount", &BackPackController::defaultThingsCount);
    d("thingContainerType", &BackPackController::thingContainerType);
    d("estimatedThings", &BackPackController::estimatedThings);
    d("pickedRowWidth", &BackPackController::pickedRowWidth);
    d("pickedRowHeight", &BackPackController::pickedRowHeight);
    d("stockScale", &BackPackController::stockScale);
    d("stockOffset", &BackPackController::stockOffset);
    d("ableGetFromFactory", &BackPackController::ableGetFromFactory);
    d("ableGiveToFactory", &BackPackController::ableGiveToFactory);
    d("ableBuildThings", &BackPackController::ableBuildThings);
    d("savable", &BackPackController::savable);
  }

  // The backpack of the unit a collider belongs to; none for a collider without one.
  static BackPackController* Of(const Collider* collider);

  void Awake() override;
  void Start() override;

  // ---- queries ----
  int Count() const { return static_cast<int>(myThings_.size()); }
  bool IsEmpty() const override { return myThings_.empty(); }
  bool IsFull() const override { return Count() >= maxThingsCount_; }
  // Negative when the capacity dropped below the count.
  int FreeSlotsCount() const { return maxThingsCount_ - Count(); }
  int DefaultThingsCount() const { return defaultThingsCount; }
  int MaxThingsCount() const { return maxThingsCount_; }
  by::ThingContainerType ThingContainerType() const override { return thingContainerType; }
  const std::vector<ThingPtr>& MyThings() const { return myThings_; }
  const std::vector<ThingConfigPtr>& EstimatedThings() const { return estimatedThings; }
  void SetEstimatedThings(std::vector<ThingConfigPtr> kinds) { estimatedThings = std::move(kinds); }
  bool AbleBuildThings() const { return ableBuildThings; }
  bool AbleGiveToFactory() const { return ableGiveToFactory; }
  bool AbleGetFromFactory() const { return ableGetFromFactory; }
  // The unit is being steered right now.
  bool IsMove() const;
  // May take things from buildings now / may put things into them now.
  bool CanPick() const { return pickFromFactoryOnRun_ || !IsMove(); }
  bool CanPlace() const { return placeToFactoryOnRun_ || !IsMove(); }
  bool IsUnpacking() const { return isUnpacking_; }
  void SetIsUnpacking(bool value);
  Vec3 GetOffset(int index) const;
  Transform& Root() const;

  bool CanAddThing(const Thing* thing) const override;
  bool CanAddThing(const ThingConfig* kind) const override;
  bool ContainsThing(const ThingConfig* kind) const override;
  bool ContainsAnyThing(const ThingConfigSet* kinds) const override;
  int CountOfThings(const ThingConfig* kind) const override;
  // The kind GetAnyThing would take, without taking it.
  const ThingConfig* GetAnyThingConfig(const ThingConfigSet* kinds) const;

  // ---- changes ----
  // A refused thing is logged and stays where it is.
  void AddThing(const ThingPtr& thing, bool playSound) override;
  ThingPtr GetThing(const ThingConfig* kind) override;
  ThingPtr GetAnyThing(const ThingConfigSet* kinds) override;
  void DestroyAll();
  // The backpack boost; things above a lower capacity stay.
  void IncreaseMaxBackpack(int multiplier);
  // The hook of the character's backpack upgrade: the value the upgrade adds to the base capacity.
  void OnBackpackUpgraded(float upgradeValue);

  // ---- saving (OnChange is raised after every change of the stack) ----
  std::string GetSaveName() const override { return gameObject().name + "Bpck"; }
  // Only a savable backpack asks to be saved, reads its entry and writes it.
  void MarkMeOnSaveData() override;
  void Load() override;
  void UpdateSavableData() override;
  BackPackSaveData GetSaveData() const;
  // Creates the saved things at the root, kind by kind, as far as they fit; unknown kinds are skipped.
  void LoadSaveData(const BackPackSaveData& data, const ThingsOptions& catalogue);

 private:
  template <class Match> int TopmostIndex(Match match) const;
  ThingPtr TakeAt(int index);
  void FlyToCell(const ThingPtr& thing, int index);
  void UpdateMaxThingsCount();
  bool Accepts(const ThingConfig* kind, const Thing* thing) const;

  std::vector<ThingPtr> myThings_;
  int maxThingsCount_ = 27;
  int lastBackPackMultiplier_ = 1;
  float backpackUpgradeValue_ = 0;
  bool isUnpacking_ = false;
  bool placeToFactoryOnRun_ = true;
  bool pickFromFactoryOnRun_ = true;
  Ref<ThingsPositionManager> positionManager_;
  InterfaceRef<IMovementInput> movement_;
  InterfaceRef<IThingSounds> soundController_;
};

}  // namespace by
