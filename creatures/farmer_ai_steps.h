/*
 * Defines the contract of a farmer's step and the state its two kinds keep. Initialize wires a
 * step to its farm, unit and successor; after that Enter begins it, Step advances it, AbleExit
 * tells whether it is done and Exit cleans up. The steps do not switch by themselves: they only
 * offer NextStep and ThinkDelay to the code that runs them.
 */
#pragma once
// The two steps a farmer alternates between: collecting its farm's kind at a mining zone until its
// backpack is full, and unloading at the farm (sitting at its seat while the farm is full).
#include <vector>

#include "core/thing_config.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"

namespace by {

class AIMovementController;
class Animator;
class BackPackController;
class DropItemController;
class FarmController;
class IMiningZone;
class MiningZoneSpawner;

class BaseFarmerAIStep {
 public:
  virtual ~BaseFarmerAIStep() = default;
  // Must run before Enter, since the owner, backpack and movement are found here.
  virtual void Initialize(FarmController* originFarm, GameObject& unit, BaseFarmerAIStep* newNextStep, int farmerIndex,
                          float thinkDelay);
  virtual bool AbleExit() const = 0;
  virtual void Enter() {}
  virtual void Step() = 0;
  virtual void Exit() {}
  virtual const char* Name() const = 0;

  BaseFarmerAIStep* NextStep() const { return nextStep_; }
  float ThinkDelay() const { return thinkDelay_; }
  // Replaces only the farm; the backpack, movement and successor stay as they were.
  void SetFarm(FarmController* farm) { farm_ = farm; }

 protected:
  FarmController* Farm() const;
  Vec3 Position() const;
  void WalkTo(Vec3 point) const;

  Ref<FarmController> farm_;
  Ref<BackPackController> backPack_;
  Ref<AIMovementController> movementController_;
  Ref<GameObject> owner_;
  // Not owned: the step never deletes its successor, so two steps can point at each other.
  BaseFarmerAIStep* nextStep_ = nullptr;
  float thinkDelay_ = 0.5f;
  int farmerIndex_ = 0;
};

class CollectingResourcesAIStep : public BaseFarmerAIStep {
 public:
  enum class LogicStage { GoingToZone = 0, PickingItems = 1 };
  // Squared, so 4 units.
  static constexpr float kSqrDistanceToPick = 16;

  explicit CollectingResourcesAIStep(ThingConfigPtr targetThing) : targetThing_(std::move(targetThing)) {}
  // The zone's event holds a callback with this step's address, so the subscription must end
  // before the step does.
  ~CollectingResourcesAIStep() override;

  bool AbleExit() const override;
  void Enter() override;
  void Step() override;
  // Leaving the step ends the watch, so a later zone change cannot send a farmer that is unloading
  // back to mining.
  void Exit() override { StopWatching(); }
  const char* Name() const override { return "collecting"; }

  LogicStage Stage() const { return stage_; }
  IMiningZone* WatchedZone() const;

 private:
  MiningZoneSpawner* Spawner();
  void AimAtZone();
  void StopWatching();
  void OnZoneChanged(IMiningZone* zone);
  void GoForClosestItem();

  // Matched by asset name against spawners and dropped items; without it no spawner is searched
  // for.
  ThingConfigPtr targetThing_;
  Ref<MiningZoneSpawner> activeSpawner_;
  LogicStage stage_ = LogicStage::GoingToZone;
  Ref<DropItemController> dropItemController_;
  // Filled once when the watched zone stops being minable, then only shortened.
  std::vector<ThingPtr> itemsToPick_;
  // Set and cleared together with the subscription below.
  Ref<GameObject> lastZone_;
  Subscription zoneSubscription_;
};

class UnloadingBackPackAIStep : public BaseFarmerAIStep {
 public:
  static constexpr float kSqrDistanceToSit = 0.5f;

  void Initialize(FarmController* originFarm, GameObject& unit, BaseFarmerAIStep* newNextStep, int farmerIndex,
                  float thinkDelay) override;
  bool AbleExit() const override;
  void Enter() override;
  void Step() override;
  // A farmer that leaves while seated has to stand up first, or it would walk in its sitting pose.
  void Exit() override { StandUp(); }
  const char* Name() const override { return "unloading"; }

  bool IsSit() const { return isSit_; }
  Vec3 Destination() const { return destinationPoint_; }

 private:
  void StandUp();
  Vec3 Seat() const;

  // The spawn point chosen on entry; the seat is worked out separately and does not overwrite it.
  Vec3 destinationPoint_{0};
  bool isSit_ = false;
  Ref<Animator> selfAnimator_;
};

}  // namespace by
