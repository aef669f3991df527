/*
 * Offers the way to the world map, with an alert for waiting income and a timed tutorial finger.
 * Awake switches the button off when the sequence shows no map before this point; each enabling
 * works out how long the alert has to wait and starts a timer.
 */
#include "worldmap/map_button.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "worldmap/map_biom_income_data.h"

namespace by {

void MapButton::Awake() {
  if (!Game::initialized() || !Game::LevelsController().ShowsMapBefore()) return gameObject().SetActive(false);
  if (alertObject) alertObject->SetActive(false);
}

void MapButton::OnEnable() {
  if (!alertObject) return;
  int64_t next = Game::MapBiomIncomeData().GetTimeOfNextAlert();
  double seconds = static_cast<double>(next - UtcNowTicks()) / static_cast<double>(MapBiomIncomeData::kTicksPerSecond);
  if (seconds <= 0) return alertObject->SetActive(true);
  // Also catches the largest time, returned when no area is stored.
  if (seconds > kLongestAlertWait) return;
  StopCoroutine(alert_);
  alert_ = StartCoroutine(AlertAfter(seconds));
}

Routine MapButton::AlertAfter(double seconds) {
  co_await WaitRealSeconds(seconds);
  if (alertObject) alertObject->SetActive(true);
}

void MapButton::LoadWorldMap() {
  if (tutorialFinger) tutorialFinger->SetActive(false);
  Game::LevelsController().LoadMapMeta();
}

void MapButton::ShowFinger() {
  if (!tutorialFinger) return;
  // Without this, an earlier timer would hide the finger too soon.
  StopCoroutine(fingerHide_);
  tutorialFinger->SetActive(true);
  fingerHide_ = StartCoroutine(HideFingerAfter(fingerTime));
}

Routine MapButton::HideFingerAfter(float seconds) {
  co_await WaitSeconds(seconds);
  if (tutorialFinger) tutorialFinger->SetActive(false);
}

BY_COMPONENT(MapButton);

}  // namespace by
