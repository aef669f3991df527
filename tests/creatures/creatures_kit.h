#pragma once
// A level for the creature tests: the flight service, a floor with the ground's things, the player's
// character (which tests move by hand) and whatever else a test adds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game.h"
#include "core/player_money_controller.h"
#include "core/thing_config.h"
#include "harness/test_world.h"
#include "harness/trace_capture.h"
#include "platform/core/log.h"
#include "things/back_pack_controller.h"
#include "things/drop_item_controller.h"

namespace by::test {

std::string Vec(Vec3 v);

struct CreaturesTest : ::testing::Test {
  TestWorld w;

  void SetUp() override;
  void TearDown() override;
  // The services again, reading this remote document.
  void UseRemote(const nlohmann::json& remote);

  static ThingConfigPtr Kind(const std::string& name) { return Resources::Load<ThingConfig>("Things/" + name); }
  // The level with the player at `player` and the given objects after it.
  void Load(Vec3 player, const std::string& objects);
  GameObject* Player() { return w.Find("Player"); }
  BackPackController* Pack(const std::string& unit) { return w.Find(unit)->GetComponent<BackPackController>(); }
  void Fill(BackPackController* pack, const std::string& kind, int count);
  DropItemController* Drops() { return w.Find("Ground")->GetComponent<DropItemController>(); }
  int OnTheGround() { return static_cast<int>(Drops()->observableThings.size()); }
  int Money() const { return Game::PlayerMoneyController().MoneyCount(); }
  // Steps frames until `done` holds or `seconds` have passed; whether it holds.
  bool StepUntil(const std::function<bool()>& done, double seconds);
  std::string ErrorText() const;
};

}  // namespace by::test
