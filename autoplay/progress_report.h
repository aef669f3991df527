#pragma once
// The bot's headless output: one line every few seconds of game time and a summary when a level ends.
#include <string>

namespace by {

class ProgressReport {
 public:
  static constexpr double kEvery = 5.0;  // game seconds between lines

  // What the screen shows, and what the bot is about.
  struct Line {
    int level = 0;
    std::string scene;
    float fill = -1;  // the main building's fill rate; negative without one
    int carried = 0;
    int capacity = 0;
    int coins = 0;
    std::string doing;
  };

  // Called often; prints a line when the last one is old enough.
  void Frame(double now, const Line& line);
  // The level's finish, once.
  void LevelFinished(double now, int level, const std::string& scene, int coins);
  void LevelStarted(double now) { levelStart_ = now; }

 private:
  double next_ = 0;
  double levelStart_ = 0;
};

}  // namespace by
