#pragma once
// A fresh world per test: build scenes from JSON text, step frames with a fixed delta, read the log.
#include <string>

#include <gtest/gtest.h>

#include "harness/temp_data_folder.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by::test {

class TestWorld {
 public:
  TestWorld();
  ~TestWorld();

  World& world() { return World::Get(); }
  // Builds the scene document text (an "objects" array) as the active scene.
  void LoadSceneText(const std::string& json, const std::string& name = "Test");
  // Lays a file over the assets folder for this test ("Templates/Foo.json").
  void AddFile(const std::string& path, const std::string& text) { Resources::Overlay(path, text); }
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Steps whole frames until that many seconds of real time have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);
  GameObject* Find(const std::string& name) { return World::Get().Find(name); }
  std::vector<std::string> Errors() const { return Log::Errors(); }
  // Every test has its own empty data folder (preferences, saves), never the player's.
  TempDataFolder& data() { return data_; }

 private:
  TempDataFolder data_;
};

}  // namespace by::test
