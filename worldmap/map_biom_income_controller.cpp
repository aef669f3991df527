/*
 * Works out a map area's income from its last claim time and its count of active buildings. Awake
 * reads the stored record, Start collects the buildings that earn and registers the area with the
 * income panel, and Update guards against a clock that went back. Amounts are recomputed from the
 * clock on each call rather than accumulated, so a claim only has to store a new claim time.
 */
#include "worldmap/map_biom_income_controller.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/nuvoro_game_config.h"
#include "core/player_money_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "worldmap/ui_map_biom_income_panel.h"
#include "worldmap/world_map_building.h"

namespace by {
namespace {

// The remote rate is a float: 0.05 reads as 0.0500000007, and 3 x 600 s of it comes out a hair above
// the 90 coins it stands for. A ten-thousandth of a coin is never owed.
constexpr double kMoneyEpsilon = 1e-4;

}  // namespace

void MapBiomIncomeController::Awake() { biomInfo = Game::MapBiomIncomeData().Get(gameObject().name); }

void MapBiomIncomeController::Start() {
  std::vector<WorldMapBuilding*> children;
  transform().Visit([&](Transform& t) {
    if (auto* building = t.gameObject().GetComponent<WorldMapBuilding>()) children.push_back(building);
  });
  for (WorldMapBuilding* building : children)
    if (building->IsActive() && building->GenerateMoney()) myBuildings.emplace_back(building);
  int n = ActiveBuildingsCount();
  // An area with no earning building leaves its record as it is and is not added to the panel.
  if (n == 0) return;
  KeepClockBehindNow();
  if (n != biomInfo.ActiveBuildings) {
    // The first building starts the clock here; counted from the zero date, the income would stand
    // at its cap at once. A later change of count keeps the claim time, so the new count applies
    // to the whole span.
    if (biomInfo.ActiveBuildings == 0) biomInfo.LastGetTime = UtcNowTicks();
    biomInfo.ActiveBuildings = n;
    Game::MapBiomIncomeData().Set(biomInfo);
  }
  if (auto* panel = FindObjectOfType<UiMapBiomIncomePanel>(true)) panel->AddMapBiomIncomeController(*this);
}

void MapBiomIncomeController::Update() {
  if (ActiveBuildingsCount() > 0) KeepClockBehindNow();
}

void MapBiomIncomeController::KeepClockBehindNow() {
  int64_t now = UtcNowTicks();
  if (biomInfo.LastGetTime <= now) return;
  if (!clockWarned_) {
    clockWarned_ = true;
    Log::Warning("MapBiomIncome: the last claim of " + biomInfo.Name + " lies ahead of the clock; its income starts again now");
  }
  biomInfo.LastGetTime = now;
  Game::MapBiomIncomeData().Set(biomInfo);
}

int MapBiomIncomeController::ActiveBuildingsCount() const {
  return static_cast<int>(std::count_if(myBuildings.begin(), myBuildings.end(), [](const Ref<WorldMapBuilding>& b) { return b && b->IsActive(); }));
}

double MapBiomIncomeController::Seconds() const {
  double maxTime = NuvoroGameConfig::Remote().map_money_max_time;
  double s = static_cast<double>(UtcNowTicks() - biomInfo.LastGetTime) / static_cast<double>(MapBiomIncomeData::kTicksPerSecond);
  // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered bounds.
  return std::clamp(s, 0.0, std::max(maxTime, 0.0));
}

float MapBiomIncomeController::CurrentProgress() const {
  double maxTime = NuvoroGameConfig::Remote().map_money_max_time;
  return maxTime > 0 ? static_cast<float>(Seconds() / maxTime) : 0.0f;
}

float MapBiomIncomeController::GetMoneyForSpan(double seconds) const {
  return static_cast<float>(ActiveBuildingsCount() * seconds * NuvoroGameConfig::Remote().map_money_per_second);
}

int MapBiomIncomeController::CurrentMoneyForAdd(float factor) const {
  double s = Seconds(), tick = NuvoroGameConfig::Remote().map_money_tik_seconds;
  // Drops the unfinished tick: with ticks of 600 s, 1900 s count as 1800. A tick of 0 or less
  // counts all the time.
  double whole = tick > 0 ? s - std::fmod(s, tick) : s;
  double money = ActiveBuildingsCount() * whole * NuvoroGameConfig::Remote().map_money_per_second * factor;
  // A real fraction rounds up to a whole coin: 90.3 pays 91, while a float's excess over 90 is
  // taken off first and pays 90.
  return static_cast<int>(std::ceil(money - kMoneyEpsilon));
}

int MapBiomIncomeController::MaxMoney() const {
  double maxTime = NuvoroGameConfig::Remote().map_money_max_time;
  // Rounds to the nearest coin and leaves out ticks and factor, so it can differ from what a full
  // claim pays.
  return static_cast<int>(std::nearbyint(ActiveBuildingsCount() * maxTime * NuvoroGameConfig::Remote().map_money_per_second));
}

int MapBiomIncomeController::ClaimMoney(float factor) {
  // Must come before the claim time is reset, since the amount is computed from it.
  int amount = CurrentMoneyForAdd(factor);
  biomInfo.LastGetTime = UtcNowTicks();
  Game::MapBiomIncomeData().Set(biomInfo);
  // A claim worth nothing adds no money, yet its clock has restarted.
  if (amount > 0) Game::PlayerMoneyController().AddMoney(amount, "map", true);
  return amount;
}

BY_COMPONENT(MapBiomIncomeController);

void MapBiomIncomeController::SetButton(UiMapBiomIncomeButton* button) { myButton = button; }

}  // namespace by
