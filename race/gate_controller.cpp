/*
 * A racer entering the gate leads to Apply, which gets a signed number of blocks from GateChange,
 * given the operation, the current stack and the cap. A positive change creates blocks at the
 * target point and adds them to the backpack; a negative one takes blocks out and sends them there
 * to shrink away.
 */
#include "race/gate_controller.h"

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "race/bridge_gates_config.h"
#include "race/racer_colour.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(GateController);
BY_ASSET(BridgeGatesConfig);

void GateController::Awake() {
  // Without the config asset the cap keeps its default of 300.
  if (auto config = Resources::Load<BridgeGatesConfig>(BridgeGatesConfig::kPath)) maxStack_ = config->MaxMultipliedStack;
  FindSceneService(positionManager_);
  if (textOfAktion) textOfAktion->SetText(Label());
}

std::string GateController::Label() const { return Format(GateLabelFormat(currentOperation), {std::to_string(variable)}); }

Vec3 GateController::TargetPoint() const {
  return targeTransform ? targeTransform->transform().position() : transform().position();
}

void GateController::OnTriggerEnter(Collider* other) {
  if (auto* racer = BackPackController::Of(other)) Apply(*racer);
}

bool GateController::Apply(BackPackController& racer) {
  // The flag holds even if the object can still be touched after Destroy.
  if (alreadyUsed_ || racer.IsEmpty()) return false;
  const int before = racer.Count();
  int change = GateChange(currentOperation, variable, before, maxStack_);
  if (change > 0) AddThings(racer, change);
  if (change < 0) RemoveThings(racer, -change);
  // A change of 0 uses the gate up as well.
  alreadyUsed_ = true;
  Trace::Event("gate_used", {{"racer", racer.gameObject().name}, {"gate", Label()}, {"before", before},
                             {"after", racer.Count()}});
  Destroy(&gameObject());
  return true;
}

void GateController::AddThings(BackPackController& racer, int n) {
  ThingConfig* colour = RacerColour(racer);
  if (!colour) return;
  // Asked again before each block, so a backpack that fills up ends the loop early with fewer than
  // n added.
  for (int i = 0; i < n && racer.CanAddThing(colour); ++i) {
    ThingPtr thing = colour->CrateOne(TargetPoint(), kIdentity);
    thing->SetLocalScale(Vec3(0));
    racer.AddThing(thing, false);
  }
}

void GateController::RemoveThings(BackPackController& racer, int n) {
  for (int i = 0; i < n; ++i) {
    ThingPtr thing = racer.GetAnyThing(nullptr);
    if (!thing) return;
    ThingsPositionManager::FlyOrPlace(positionManager_.get(), thing, nullptr, TargetPoint(), Vec3(0), Vec3(0),
                                      kShrinkTime, true);
    // Destruction waits as long as the flight, so the block stays visible until it has shrunk.
    thing->Destroy(kShrinkTime);
  }
}

}  // namespace by
