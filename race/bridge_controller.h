#pragma once
// One bridge over a gap. A racer inside its trigger walking towards the end lays one block of its
// backpack per step as the next step, or replaces a step of another colour. Each racer has its own
// invisible wall just past its own stretch of steps, so a racer with nothing left to lay cannot go on;
// once a racer leaves past the far end the bridge is closed for it for good.
#include <map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "race/bridge_line.h"
#include "things/thing.h"

namespace by {

class BackPackController;
class Collider;
class ThingsPositionManager;

class BridgeController : public Behaviour {
 public:
  static constexpr const char* BRIDGE_TAG = "Bridge";
  static constexpr float FLY_TIME = 0.25f;
  static constexpr float kOverwriteTime = 0.5f;  // an overwritten step shrinks away in this time
  static constexpr float kPlainWallThickness = 0.6f;

  Ref<GameObject> startPoint;
  Ref<GameObject> endPoint;
  Ref<Collider> trigger;  // the volume over the bridge; its object is tagged "Bridge"
  int targetCount = 10;
  TemplateRef wallTemplate;  // the per-racer wall: a solid collider across the bridge

  template <class D> static void Describe(D& d) {
    d("startPoint", &BridgeController::startPoint);
    d("endPoint", &BridgeController::endPoint);
    d("trigger", &BridgeController::trigger);
    d("targetCount", &BridgeController::targetCount);
    d("wallTemplate", &BridgeController::wallTemplate);
  }

  Event<BridgeController*, const ThingPtr&> OnThingPlaced;
  Event<BridgeController*, BackPackController*> OnClosedFor;

  Vec3 StartPoint() const;
  Vec3 EndPoint() const;
  BridgeLine Line() const;
  int TotalThingsCount() const { return static_cast<int>(currentThings_.size()); }
  const std::vector<ThingPtr>& CurrentThings() const { return currentThings_; }
  int GetThingsCount(const ThingConfig* kind) const;
  // At least N steps and the last one of that kind.
  bool FinishedForConfig(const ThingConfig* kind) const;
  // At least N steps, all of the kind of step 0.
  bool FullyCompletedForSomeone() const;
  bool IsClosedFor(const BackPackController* racer) const;
  void AddUnit(BackPackController* racer);
  void CloseFor(BackPackController* racer);
  // The racer's wall, once it has one.
  GameObject* WallOf(const BackPackController* racer) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  struct UnitData {
    Ref<GameObject> WallCollider;
    bool Closed = false;
  };
  struct Updater {
    Ref<BackPackController> racer;
    int lastIndex = -1;
    bool started = false;
  };

  void Run(Updater& updater);
  // Lays or overwrites a step for the racer; the step laid, or none.
  ThingPtr TryLayStep(BackPackController& racer);
  void FlyIntoStep(const ThingPtr& thing, int i);
  void RepositionWall(BackPackController& racer);
  GameObject* PlainWall();

  std::vector<ThingPtr> currentThings_;  // index 0 at the start; a step may be emptied while overwritten
  std::map<const BackPackController*, Updater> updaters_;
  std::map<const BackPackController*, UnitData> walls_;
  std::vector<Ref<BackPackController>> registered_;
  Ref<ThingsPositionManager> positionManager_;
};

}  // namespace by
