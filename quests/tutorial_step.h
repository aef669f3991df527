#pragma once
// One step of the step tutorial, as the level's data lists it; its index in the list is its id.
#include <string>
#include <vector>

#include "core/thing_config.h"
#include "platform/core/game_object.h"
#include "platform/core/serialize.h"

namespace by {

class BuildableConstruction;
class FactoryController;
class ThingsPattern;

enum class TutorialStepType {
  CollectIngredients = 0,
  BuildSomething = 1,
  FactoryStep = 2,
  PutThingsInBuilding = 3,
  UpgradeCharacter = 4
};

template <> struct EnumNames<TutorialStepType> {
  static const std::vector<std::pair<TutorialStepType, const char*>>* Get();
};

struct TutorialFactoryInfo {
  Ref<FactoryController> EstimatedFactory;
  ThingConfigPtr PlacedThingConfig;
  int PlacedToFactoryCount = 4;
  ThingConfigPtr PickedThingConfig;
  int PickedFromFactoryCount = 4;

  template <class D> static void Describe(D& d) {
    d("EstimatedFactory", &TutorialFactoryInfo::EstimatedFactory);
    d("PlacedThingConfig", &TutorialFactoryInfo::PlacedThingConfig);
    d("PlacedToFactoryCount", &TutorialFactoryInfo::PlacedToFactoryCount);
    d("PickedThingConfig", &TutorialFactoryInfo::PickedThingConfig);
    d("PickedFromFactoryCount", &TutorialFactoryInfo::PickedFromFactoryCount);
  }
};

struct TutorialStep {
  std::string name;  // a label, also the step's name in traces
  TutorialStepType StepType = TutorialStepType::CollectIngredients;
  ThingConfigPtr EstimatedThingConfig;  // collect and put steps
  int ThingsCountToFinish = 0;
  Ref<BuildableConstruction> EstimatedConstruction;
  TutorialFactoryInfo FactoryInfo;
  Ref<ThingsPattern> estimatedPattern;
  std::vector<int> ClosedTutorialsOnComplete;  // dropped when this one completes
  std::vector<int> FinishedTutorialsToStart;   // must be done before this one is active
  bool IsCompleted = false;

  template <class D> static void Describe(D& d) {
    d("name", &TutorialStep::name);
    d("StepType", &TutorialStep::StepType);
    d("EstimatedThingConfig", &TutorialStep::EstimatedThingConfig);
    d("ThingsCountToFinish", &TutorialStep::ThingsCountToFinish);
    d("EstimatedConstruction", &TutorialStep::EstimatedConstruction);
    d("FactoryInfo", &TutorialStep::FactoryInfo);
    d("estimatedPattern", &TutorialStep::estimatedPattern);
    d("ClosedTutorialsOnComplete", &TutorialStep::ClosedTutorialsOnComplete);
    d("FinishedTutorialsToStart", &TutorialStep::FinishedTutorialsToStart);
  }
};

}  // namespace by
