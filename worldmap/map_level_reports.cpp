/*
 * Reports the start and the completion of the map, timing the span between them. Both share one
 * state: Started does nothing while a start is open, and Completed does nothing without one and
 * closes it.
 */
#include "worldmap/map_level_reports.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "platform/core/time.h"
#include "platform/sdk/sdk.h"

namespace by {
namespace {

struct State {
  bool started = false;
  double startedAt = 0;  // real seconds
};
State& Current() {
  // Lasts as long as the program, so an open start outlives the scene object that reported it.
  static State state;
  return state;
}

std::string LevelName() {
  const LevelInfoRef& level = Game::LevelsController().Current();
  // The name carries the index as it stands, the event's level one more: index 4 gives "4_" and
  // level 5.
  return std::to_string(Game::PlayerData().CurrentLevelIndex()) + "_" + (level ? level->name : std::string());
}

}  // namespace

void MapLevelReports::Started() {
  State& s = Current();
  if (s.started) return;
  s = {true, Time::unscaledTime()};
  Sdk::ReportEvent("stage_started",
                   {{"level", Game::PlayerData().CurrentLevelIndex() + 1}, {"seconds", 0}, {"name", LevelName()}});
}

void MapLevelReports::Completed() {
  State& s = Current();
  if (!s.started) return;
  s.started = false;
  double seconds = std::nearbyint(Time::unscaledTime() - s.startedAt);  // halves to even
  Sdk::ReportEvent("stage_completed", {{"level", Game::PlayerData().CurrentLevelIndex() + 1},
                                       {"seconds", static_cast<int>(seconds)}, {"name", LevelName()}});
}

void MapLevelReports::Reset() { Current() = State{}; }

}  // namespace by
