/*
 * Keeps an Outline component on the visuals of carried things that qualify. Start subscribes to
 * the backpack's events and then goes through the things already carried, whose adding it did not
 * hear. A removed thing loses its outline after a delay unless it has come back by then, while the
 * Finished state strips the outlines at once.
 */
#include "things/things_outline_controller.h"

#include <algorithm>

#include "core/in_game_controller_base.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/render/data/outline.h"
#include "things/back_pack_controller.h"

namespace by {

BY_COMPONENT(ThingsOutlineController);

void ThingsOutlineController::Start() {
  backpack_ = GetComponent<BackPackController>();
  if (backpack_) {
    backpack_->OnThingAdded.Subscribe(this, [this](const ThingPtr& t) { AddOutline(t); });
    backpack_->OnThingRemoved.Subscribe(this, [this](const ThingPtr& t) {
      if (t) StartCoroutine(RemoveOutline(t, t->Visual()));
    });
    for (auto& thing : backpack_->MyThings()) AddOutline(thing);
  }
  stateSubscription_ =
      InGameControllerBase::Follow(*this, [this](GameState s) { OnChangeInGameState(s); }, /*applyCurrent=*/false);
}

// Also demands a visual, which lets AddOutline use Visual() without another check.
bool ThingsOutlineController::Qualifies(const Thing& thing) {
  return thing.Config() && thing.Config()->UseOutlineOnBackpack && thing.Visual();
}

void ThingsOutlineController::AddOutline(const ThingPtr& thing) {
  // A thing that returns within the removal delay still has its outline, and this check keeps it
  // from getting a second one.
  if (!thing || !Qualifies(*thing) || thing->Visual()->GetComponent<Outline>()) return;
  auto* outline = thing->Visual()->AddComponent<Outline>();
  // Without a base outline the component keeps its own default colour and width.
  if (baseOutline) {
    outline->outlineColor = baseOutline->outlineColor;
    outline->outlineWidth = baseOutline->outlineWidth;
  }
}

Routine ThingsOutlineController::RemoveOutline(ThingPtr thing, Ref<GameObject> visual) {
  // Counts real seconds, so slowed or stopped game time does not prolong the outline.
  co_await WaitRealSeconds(delayToDestroyOutline);
  // The visual may have been destroyed during the wait.
  if (!visual) co_return;
  // Carried again in the meantime: it keeps its outline.
  if (backpack_ && std::find(backpack_->MyThings().begin(), backpack_->MyThings().end(), thing) !=
                       backpack_->MyThings().end() && thing->Visual() == visual.get())
    co_return;
  // Also reached when the thing is carried again with a different visual: the old copy still loses
  // its outline.
  if (auto* outline = visual->GetComponent<Outline>()) Destroy(outline);
}

void ThingsOutlineController::OnChangeInGameState(GameState state) {
  if (state != GameState::Finished) return;
  for (auto* outline : gameObject().GetComponentsInChildren<Outline>(true)) Destroy(outline);
  // Things still flying to the back are not under the unit yet.
  if (backpack_)
    for (auto& thing : backpack_->MyThings())
      if (auto* outline = thing->Visual() ? thing->Visual()->GetComponent<Outline>() : nullptr) Destroy(outline);
}

}  // namespace by
