#include "map_kit.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/core/time.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"
#include "worldmap/map_level_reports.h"

namespace by::test {

void MapKit::SetUp() {
  Sdk::Reset();
  Game::ResetForTests();
  MapLevelReports::Reset();
  SetWallClockOverride(now);
}

void MapKit::TearDown() {
  Game::ResetForTests();
  Sdk::Reset();
  MapLevelReports::Reset();
  SetWallClockOverride(0);
}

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
  std::string before = World::Get().activeSceneName();
  Game::LevelsController().LoadNext();
  ASSERT_TRUE(StepUntil([&] { return World::Get().activeSceneName() != before; }, 10)) << "no scene came";
  w.Step(2);
}

void MapKit::PassWallSeconds(double seconds) {
  now += static_cast<int64_t>(seconds * kSecond);
  SetWallClockOverride(now);
}

bool MapKit::StepUntil(const std::function<bool()>& done, double seconds) {
  double end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < end) {
    if (done()) return true;
    w.Step();
  }
  return done();
}

}  // namespace by::test
