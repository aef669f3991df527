#pragma once
// Test stand-ins for a steered character: walks its mover to scripted points and reports steering input
// while it walks, as the character's movement does.
#include <vector>

#include <string>

#include "core/in_game_controller_base.h"
#include "platform/core/behaviour.h"
#include "things/durability_counter.h"
#include "things/movement_input.h"
#include "things/thing_sounds.h"

namespace by::test {

class ScriptedWalker : public Behaviour, public IMovementInput {
 public:
  float speed = 3;
  template <class D> static void Describe(D& d) { d("speed", &ScriptedWalker::speed); }

  void WalkTo(Vec3 point) { targets_.push_back(point); }
  // Held joystick without moving (pushing against a wall).
  void Hold(bool held) { held_ = held; }
  bool Arrived() const { return targets_.empty(); }

  bool HasInput() const override { return held_ || !targets_.empty(); }
  void Update() override;

 private:
  std::vector<Vec3> targets_;
  bool held_ = false;
};

// A level whose in-game controller finishes when the test says so.
class TestLevel : public InGameControllerBase {
 public:
  void FinishLevel() override { SetInGameState(GameState::Finished); }
};

// A character's sounds, written down as they play.
class SoundLog : public Behaviour, public IThingSounds {
 public:
  std::vector<std::string> played;
  void PlayPickItem() override { played.push_back("pick"); }
  void PlayDropToTrash() override { played.push_back("trash"); }
  int Count(const std::string& sound) const;
};

// A durability counter that remembers every value it was given.
class TestDurability : public Behaviour, public IDurability {
 public:
  int current = 100;
  std::vector<int> changes;
  template <class D> static void Describe(D& d) { d("current", &TestDurability::current); }
  int CurrentDurability() const override { return current; }
  void SetCurrentDurability(int value) override;
};

}  // namespace by::test
