#pragma once
// A free pile of one kind paid for with a rewarded advertisement: standing by it offers the reward; after
// the advertisement a large batch lands on the pile, which units collect in its collection zone; then the
// offer rests for a cooldown. The pile is kept in the level's save under "RGn_<kind>".
#include <memory>
#include <vector>

#include "core/savable_object_base.h"
#include "platform/core/resources.h"
#include "things/thing_container.h"
#include "things/thing_sizes.h"

namespace by {

class BackPackController;
class IResourceGeneratorElement;
class OnTriggerObserver;
class ThingsPositionManager;

class ResourcesGenerator : public SavableObjectBase, public IThingContainer {
 public:
  static constexpr int kBurst = 9;             // things per burst of a batch
  static constexpr float kBurstPause = 0.45f;  // real seconds between bursts

  int maxItemsCount = 100;
  int itemPerAsk = 50;
  Vec3 itemStockSize = GlobalConstants::Things::STOCK_SIZE;
  float itemStockOffset = 0.44f;
  Ref<GameObject> visualExampleTransform;  // where a sample thing shows while the offer is open
  ThingConfigPtr thingConfig;
  Ref<GameObject> processingTrigger;  // the collection zone
  Ref<GameObject> thingsRoot;         // base of the pile
  int stuckSize = 5;                  // width and depth of a pile layer
  float proceedDelay = 0.2f;
  TemplateRef uiPrefab;
  Ref<GameObject> targetTransform;  // where the offer hangs; the generator when unset
  float delayBetweenAsks = 60;

  template <class D> static void Describe(D& d) {
    d("maxItemsCount", &ResourcesGenerator::maxItemsCount, Range{1, 1000});
    d("itemPerAsk", &ResourcesGenerator::itemPerAsk, Range{1, 1000});
    d("itemStockSize", &ResourcesGenerator::itemStockSize);
    d("itemStockOffset", &ResourcesGenerator::itemStockOffset);
    d("visualExampleTransform", &ResourcesGenerator::visualExampleTransform);
    d("thingConfig", &ResourcesGenerator::thingConfig);
    d("processingTrigger", &ResourcesGenerator::processingTrigger);
    d("thingsRoot", &ResourcesGenerator::thingsRoot);
    d("stuckSize", &ResourcesGenerator::stuckSize, Range{1, 100});
    d("proceedDelay", &ResourcesGenerator::proceedDelay, Range{0.01, 10});
    d("uiPrefab", &ResourcesGenerator::uiPrefab);
    d("targetTransform", &ResourcesGenerator::targetTransform);
    d("delayBetweenAsks", &ResourcesGenerator::delayBetweenAsks, Range{0, 1e6});
  }

  int ItemsPerAsk() const { return itemPerAsk; }
  const ThingConfigPtr& ThingConfig() const { return thingConfig; }
  const std::vector<ThingPtr>& Things() const { return things; }
  float CooldownLeft() const { return nextAskTime; }
  // A whole batch fits on the pile.
  bool AbleAddThings() const { return maxItemsCount >= static_cast<int>(things.size()) + itemPerAsk; }
  // Starts a batch; nothing when it does not fit (the offer calls it after a watched advertisement).
  void AddThings();

  by::ThingContainerType ThingContainerType() const override { return ThingContainerType::Non; }
  bool IsEmpty() const override { return things.empty(); }
  bool IsFull() const override { return static_cast<int>(things.size()) >= maxItemsCount; }
  bool CanAddThing(const Thing* thing) const override { return thing && CanAddThing(thing->Config().get()); }
  bool CanAddThing(const by::ThingConfig* kind) const override { return !IsFull() && kind == thingConfig.get(); }
  void AddThing(const ThingPtr& thing, bool playSound) override;
  // The top thing whatever kind is asked.
  ThingPtr GetThing(const by::ThingConfig* kind) override;
  bool ContainsThing(const by::ThingConfig* kind) const override;
  int CountOfThings(const by::ThingConfig* kind) const override;

  std::string GetSaveName() const override;
  void Load() override;
  void UpdateSavableData() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  Routine ProduceBatch();
  void Tick();
  void GiveToTakers();
  void UpdateExample();
  Transform& Root();

  std::vector<ThingPtr> things;  // bottom first
  std::vector<Ref<BackPackController>> takers;
  float nextProceedTime = 0;
  float nextAskTime = 0;
  ThingPtr exampleVisual;
  IResourceGeneratorElement* uiInfoElement = nullptr;
  Ref<GameObject> uiInfoObject_;
  Ref<ThingsPositionManager> positionManager;
};

}  // namespace by
