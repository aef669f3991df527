#include "ads_kit.h"

#include "core/game.h"
#include "platform/core/world.h"
#include "platform/sdk/sdk.h"

namespace by::test {

void AdsTest::Start(const nlohmann::json& remote, const nlohmann::json& interstitials) {
  if (!interstitials.empty())
    w.AddFile("Configs/InterstitialsConfig.json",
              nlohmann::json{{"type", "InterstitialsConfig"}, {"InterstitialsInfo", interstitials}}.dump());
  // A fresh process each time: the overlays of an earlier start go with its world.
  World::Reset();
  Sdk::Reset();
  auto scripted = std::make_unique<ScriptedAds>();
  ads = scripted.get();
  Sdk::SetAds(std::move(scripted));
  Sdk::SetRemoteConfig(remote);
  SdkSettings settings;
  settings.initSeconds = 0;
  Sdk::Start(settings);
  Game::ResetForTests();
  Game::Init();
  Game::OnNuvoroInitialized();
}

void AdsTest::TearDown() {
  Game::ResetForTests();
  Sdk::Reset();
}

}  // namespace by::test
