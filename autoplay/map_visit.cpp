/*
 * Looks through what the map offers, claim window first, then income buttons, then build, and
 * returns the first thing that can be pressed, or none during the reveal.
 */
#include "autoplay/map_visit.h"

#include "autoplay/screen_reading.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "worldmap/map_biom_income_controller.h"
#include "worldmap/ui_map_biom_income_button.h"
#include "worldmap/ui_map_biom_income_panel.h"
#include "worldmap/world_map_buildings_controller.h"

namespace by {

std::optional<MapVisit::Tap> MapVisit::Next(const WorldMapBuildingsController& map) {
  if (map.Revealing()) return std::nullopt;
  Vec2 at;
  if (screen::ButtonCenter("ClaimButton", at)) return Tap{at, false};
  for (auto* button : World::Get().FindObjectsOfType<UiMapBiomIncomeButton>()) {
    MapBiomIncomeController* area = button->Controller();
    Button* press = button->gameObject().GetComponent<Button>();
    // An area with nothing to collect is passed over; otherwise its button would keep the bot from
    // ever reaching build.
    if (area && press && area->CurrentMoneyForAdd(1) > 0 && screen::ButtonCenter(*press, at)) return Tap{at, false};
  }
  if (screen::ButtonCenter("BuildButton", at)) return Tap{at, true};
  return std::nullopt;
}

}  // namespace by
