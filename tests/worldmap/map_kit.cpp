/*
 * Drives a test game through process-wide services: stored preferences, the SDK, the game and a
 * pinned wall clock. Preferences and remote config are written before the services start, then a
 * level is loaded and frames are stepped until it is up. Two clocks run apart: stepping frames is
 * timed by unscaled time, while the wall clock moves only when a test passes seconds on it.
 */
#include "map_kit.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/core/time.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "autoplay/screen_reading.h"
#include "core/player_money_controller.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "worldmap/map_building_save_controller.h"
#include "worldmap/map_biom_income_controller.h"
#include "worldmap/map_level_reports.h"

namespace by::test {

void MapKit::SetUp() {
  Sdk::Reset();
  Game::ResetForTests();
  MapLevelReports::Reset();
  SetWallClockOverride(now);
  reports_ = Sdk::EventReported().Subscribe([this](const nlohmann::json& e) { reported_.push_back(e); });
}

// The report handler captures this fixture, and subscriptions outlive their handles, so it is
// dropped here before the fixture goes.
void MapKit::TearDown() {
  reports_.Unsubscribe();
  Game::ResetForTests();
  Sdk::Reset();
  MapLevelReports::Reset();
  SetWallClockOverride(0);
}

// Counts back from the fixed kNow, not from the moved clock: after PassWallSeconds(5), a claim 10
// s ago is 15 s old. Each call replaces the whole record, so one area is stored at a time.
void MapKit::StoreIncome(const std::string& area, int buildings, double secondsAgo) {
  int64_t at = kNow - static_cast<int64_t>(secondsAgo * kSecond);
  nlohmann::ordered_json entry;
  entry["Name"] = area;
  entry["ActiveBuildings"] = buildings;
  entry["LastGetTime"] = MapBiomIncomeData::PackLocal(at);
  nlohmann::ordered_json record;
  record["BiomDatas"] = nlohmann::ordered_json::array({entry});
  PlayerPrefs::SetString(MapBiomIncomeData::kPrefsKey, record.dump());
}

void MapKit::StartGame(int levelIndex, const nlohmann::json& remote) {
  PlayerPrefs::SetInt("PP_CLDNX", levelIndex);
  PlayerPrefs::SetInt("RateUsState", 3);  // no rating prompt in the way
  Sdk::SetRemoteConfig(remote);
  SdkSettings settings;
  settings.initSeconds = 0;
  Sdk::Start(settings);
  Game::Init();
}

void MapKit::LoadCurrent() {
  bool loaded = false;
  // Subscribed before the load is asked for, so that a change raised at once is not missed.
  auto sub = Game::LevelsController().OnChange.Subscribe([&] { loaded = true; });
  Game::LevelsController().LoadNext();
  bool came = StepUntil([&] { return loaded; }, 10);
  sub.Unsubscribe();  // subscriptions outlive their handles
  ASSERT_TRUE(came) << "no scene came";
  w.Step(2);
}

void MapKit::PassWallSeconds(double seconds) {
  now += static_cast<int64_t>(seconds * kSecond);
  SetWallClockOverride(now);
}

void MapKit::OpenSeenMap(int levelIndex, const nlohmann::json& remote) {
  // The count of buildings seen: no level index is below the count of buildings before it.
  PlayerPrefs::SetInt(MapBuildingSaveController::kPrefsKey, levelIndex);
  StartGame(levelIndex, remote);
  LoadCurrent();
  w.StepSeconds(1);  // the income buttons fade in
}

by::MapBiomIncomeController& MapKit::Meadow() {
  GameObject* area = w.Find("Meadow");
  if (!area || !area->GetComponent<by::MapBiomIncomeController>()) throw std::runtime_error("no Meadow area");
  return *area->GetComponent<by::MapBiomIncomeController>();
}

int MapKit::Balance() const { return Game::PlayerMoneyController().MoneyCount(); }

bool MapKit::Press(const std::string& name) {
  Vec2 at;
  if (!screen::ButtonCenter(name, at)) return false;
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, 1, at);
  Input::Get().Play(script);
  w.Step(3);
  return true;
}

std::vector<nlohmann::json> MapKit::ReportedOf(const std::vector<nlohmann::json>& all, const std::string& name) {
  std::vector<nlohmann::json> out;
  // An event without a name reads as empty instead of throwing.
  for (auto& e : all)
    if (e.value("event", "") == name) out.push_back(e);
  return out;
}

// The condition is tested before each step, so one that already holds costs no frame; the last
// test covers the step that reached the limit.
bool MapKit::StepUntil(const std::function<bool()>& done, double seconds) {
  double end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < end) {
    if (done()) return true;
    w.Step();
  }
  return done();
}

}  // namespace by::test
