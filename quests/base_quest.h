#pragma once
// One quest of a level: a target value to reach, listened for while the quest is active, and a reward paid
// once by the quests panel. Chains of quests are walked in order; a group stands for a stage of the main
// building.
#include <memory>
#include <string>
#include <vector>

#include "core/thing_config.h"
#include "platform/core/event.h"

namespace by {

class BaseQuestConfig;
class Building;
class ILockable;
class Transform;
struct QuestGenerationData;

enum class QuestGenerationType { Default = 0, Fake = 10 };

struct QuestsGroup {
  int Index = 0;
};

// Where the guiding arrow points; the arrow itself is drawn elsewhere.
class IDestinationArrow {
 public:
  virtual ~IDestinationArrow() = default;
  virtual void SetTarget(Transform* target) = 0;
  // Hides the arrow without calling anyone back.
  virtual void Hide() = 0;
  // The first tutorial's latch: a forced hide ignores targets until a forced show lifts it.
  virtual void Show(bool /*forcefully*/) {}
  virtual void ForcefullyHide() { Hide(); }
};

class IThingQuest {
 public:
  virtual ~IThingQuest() = default;
  virtual const ThingConfigPtr& ThingConfig() const = 0;
};

class IBuildingQuest {
 public:
  virtual ~IBuildingQuest() = default;
  virtual by::Building* Building() const = 0;
};

class IQuestWithLockable {
 public:
  virtual ~IQuestWithLockable() = default;
  virtual ILockable* Lockable() const = 0;
};

class BaseQuest : public IThingQuest {
 public:
  BaseQuest(std::shared_ptr<const BaseQuestConfig> config, const QuestGenerationData& data);
  ~BaseQuest() override = default;

  by::QuestGenerationType QuestGenerationType = QuestGenerationType::Default;
  int DestinationValue = 0;
  std::vector<std::shared_ptr<BaseQuest>> ChildQuests;  // prerequisites, in the order they were generated
  int CompletionReward = 0;
  bool IsRewardTaken = false;
  bool IsAdditiveCompleted = false;
  BaseQuest* parentForGeneration = nullptr;  // the quest whose prerequisite this is, while generating

  Event<BaseQuest&> OnChangeCurrentValue;
  Event<BaseQuest&> OnCompleted;
  Event<BaseQuest&> OnRewardTaken;

  const BaseQuestConfig& Config() const { return *config_; }
  const std::shared_ptr<const BaseQuestConfig>& ConfigPtr() const { return config_; }
  const ThingConfigPtr& ThingConfig() const override { return thingConfig_; }
  const std::shared_ptr<by::QuestsGroup>& QuestsGroup() const { return questsGroup_; }

  // The kind's class name, for traces and the bot.
  virtual const char* KindName() const = 0;
  virtual int GetBaseValue() const { return 0; }
  // The analytics name.
  virtual std::string QuestName() const = 0;
  // The localised line of the quests panel.
  virtual std::string GetDescription() const = 0;
  virtual std::string GetQuestIcon() const;
  // Where the camera looks and the arrow points; none when there is nowhere to go.
  virtual Transform* GetQuestTarget() const = 0;
  virtual void StartWorkWithArrow(IDestinationArrow* arrow);
  virtual void StopWorkWithArrow();
  // Re-aims the bound arrow at the target.
  virtual void RebuildArrow();
  virtual void OnAllQuestsInitialized() {}
  virtual bool NeedSkipOnShow() const { return false; }

  int CurrentValue() const { return currentValue_; }
  void SetCurrentValue(int value);
  bool IsCompleted() const { return currentValue_ >= DestinationValue; }
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool value);
  void MarkAsRewardTaken(bool notify);
  void FinishImmideatelly();
  void MarkAsAdditiveCompleted() { IsAdditiveCompleted = true; }
  void SetCompletitionReward(int value) { CompletionReward = value; }

  // The highlight colour tag of panel lines.
  static std::string GetSignedColor() { return "<color=#b24ac8>"; }

 protected:
  virtual void StartListen() = 0;
  virtual void StopListen() = 0;
  IDestinationArrow* destinationArrow = nullptr;

 private:
  std::shared_ptr<const BaseQuestConfig> config_;
  ThingConfigPtr thingConfig_;
  std::shared_ptr<by::QuestsGroup> questsGroup_;
  bool isActive_ = false;
  int currentValue_ = 0;
};

using BaseQuestPtr = std::shared_ptr<BaseQuest>;

struct QuestsChain {
  std::vector<BaseQuestPtr> Quests;
};

using QuestChainList = std::vector<std::shared_ptr<QuestsChain>>;

// Every quest of the chains, in chain order then quest order.
template <class F> void ForEachQuest(const QuestChainList& chains, F&& f) {
  for (const auto& chain : chains)
    for (const BaseQuestPtr& quest : chain->Quests) f(*quest);
}

}  // namespace by
