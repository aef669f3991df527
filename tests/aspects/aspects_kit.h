#pragma once
// The game registry, a player's character with its boosts, and an advertisement service whose answers
// the tests set.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "aspects/character_aspects_controller.h"
#include "core/game.h"
#include "harness/scripted_ads.h"
#include "harness/test_world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/player_prefs.h"

namespace by::test {

struct AspectsTest : ::testing::Test {
  TestWorld w;
  ScriptedAds* ads = nullptr;

  void SetUp() override {
    Game::ResetForTests();
    Game::Init();
    ads = ScriptedAds::Install();
    Log::Clear();
  }
  void TearDown() override {
    Sdk::SetAds(std::make_unique<NoAdsService>());
    Game::ResetForTests();
  }

  // The character with a backpack of 10, its movement, its boosts and `playerParts`, then the given objects.
  void Load(const std::string& objects = "", const std::string& playerParts = "") {
    w.LoadSceneText(R"({"objects": [{"name": "Things", "components": [{"type": "ThingsPositionManager"}]},
      {"name": "Player", "components": [
        {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
        {"type": "UserUnit"}, {"type": "PlayerMovement", "speed": 5},
        {"type": "BackPackController", "defaultThingsCount": 10, "thingContainerType": "UserUnit"},
        {"type": "CharacterAspectsController", "characterAspects": "Configs/CharacterAspects"})" +
                    playerParts + "]}" + (objects.empty() ? "" : "," + objects) + "]}");
    w.Step();
  }
  // A new run of the scene: the world and the registry anew, the preferences read back from disk.
  void Reload(const std::string& objects = "") {
    World::Reset();
    Game::ResetForTests();
    PlayerPrefs::Reset();
    Game::Init();
    Load(objects);
  }
  CharacterAspectsController& Aspects() { return *w.Find("Player")->GetComponent<CharacterAspectsController>(); }
  GameObject& Player() { return *w.Find("Player"); }
};

}  // namespace by::test
