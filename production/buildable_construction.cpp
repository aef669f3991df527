/*
 * Takes a construction site from an unfinished pattern to a finished building. Start reveals a
 * site that is already complete at once; otherwise the WatchBuild coroutine polls the pattern
 * frame by frame and then calls Reveal, which swaps the objects and raises OnBuilt. The lock, hide
 * and built flags are kept apart, and the two Update helpers derive what is visible from them.
 */
#include "production/buildable_construction.h"

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "production/building_hooks.h"
#include "production/production_trace.h"
#include "production/things_pattern.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT(BuildableConstruction);

namespace {
const ThingConfigSet kNoKinds;
}  // namespace

void BuildableConstruction::Awake() { display_ = GetComponent<IThingsPatternDisplay>(); }

void BuildableConstruction::Start() {
  // The building unlocks its parts on creation, which may come before this site found its display.
  UpdateDisplay();
  if (IsCompleted()) {
    Reveal(false, true);
    return;
  }
  // With a start at 10 s the limit is 12: a reveal at 11.5 is silent, one at 12.1 may sound.
  delayToSound_ = Time::time() + kSilentSeconds;
  StartCoroutine(WatchBuild());
}

// Can turn true before IsBuilt(), which waits for Reveal and its half-second delay.
bool BuildableConstruction::IsCompleted() const {
  return builtByDefault || (thingsPattern && thingsPattern->IsCompleted());
}

const ThingConfigSet& BuildableConstruction::RequiredThings() const {
  return thingsPattern ? thingsPattern->RequiredThings() : kNoKinds;
}

Routine BuildableConstruction::WatchBuild() {
  // The pattern loads its save at its own start, which may come after this one's.
  co_await NextFrame();
  if (IsCompleted()) {
    Reveal(false, true);
    co_return;
  }
  while (!thingsPattern || thingsPattern->FillRate() < 1) co_await NextFrame();
  co_await WaitSeconds(kRevealDelay);
  Reveal(Time::time() > delayToSound_, false);
}

void BuildableConstruction::Reveal(bool withSound, bool loaded) {
  // Set before OnBuilt is raised, so listeners already see IsBuilt() as true.
  isBuilt_ = true;
  production_trace::ConstructionBuilt(*this, loaded);
  if (thingsPattern) thingsPattern->gameObject().SetActive(false);
  for (auto& object : forActivation)
    if (object) object->SetActive(true);
  for (auto& object : forDeactivation)
    if (object) object->SetActive(false);
  OnBuilt.SafeInvoke();
  if (withSound && buildedConfig)
    if (auto* ui = GameUIController::Instance())
      if (auto* player = ui->GetComponent<ISoundEventPlayer>()) player->Play(buildedConfig);
  UpdateDisplay();
}

void BuildableConstruction::SetIsLocked(bool value) {
  isLocked_ = value;
  if (thingsPattern) thingsPattern->SetIsLocked(value);
  UpdateLockVisuals();
  UpdateDisplay();
}

void BuildableConstruction::SetIsHideaded(bool value) {
  isHideaded_ = value;
  UpdateLockVisuals();
}

void BuildableConstruction::UpdateLockVisuals() {
  for (auto& object : hidableObjects)
    if (object) object->SetActive(!isHideaded_);
  // Hiding outranks locking: a site both locked and hidden shows no sprite, and unhiding brings it
  // back.
  if (lockSprite) lockSprite->SetActive(isLocked_ && !isHideaded_);
}

void BuildableConstruction::UpdateDisplay() {
  if (display_) display_->SetDisplayEnabled(!isLocked_ && !builtByDefault && !isBuilt_);
}

}  // namespace by
