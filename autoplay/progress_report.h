#pragma once
// The bot's headless output: one line every few seconds of game time and a summary when a level ends.
#include <string>

namespace by {

class ProgressReport {
 public:
  static constexpr double kEvery = 5.0;  // game seconds between lines

  // Called every frame with what the screen shows.
  void Frame(double now, int level, const std::string& scene, float fill, int carried, int capacity, int coins);
  // The level's finish, once.
  void LevelFinished(double now, int level, const std::string& scene, int coins);
  void LevelStarted(double now) { levelStart_ = now; }

 private:
  double next_ = 0;
  double levelStart_ = 0;
};

}  // namespace by
