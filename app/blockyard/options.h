#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace by {

// --ads: "none" for no advertisements at all, else the network settings given (over the remote ones).
struct AdsOptions {
  bool none = false;
  std::optional<double> fill, load, fail, length;
};

struct RunOptions {
  bool headless = false;
  bool autoplay = false;
  int autoplayLevels = 0;  // levels the bot finishes before the run ends; 0: every game biome's
  std::string dataDir;
  std::string remoteConfig;
  std::string tracePath;
  std::string screenshotPath;
  std::string assetsDir;
  uint64_t seed = 1;
  std::optional<long long> frames;
  std::optional<double> seconds;  // game seconds in headless runs, real seconds in a window
  double fixedDt = 1.0 / 60.0;
  bool fixedDtGiven = false;
  int windowWidth = 540;  // the window's size; portrait by default: a phone game
  int windowHeight = 960;
  std::optional<double> finishAfter;  // debug: finish each level this many game seconds after InGame
  std::string pressButton;  // debug: the button pressed once, pressAt game seconds into the run
  double pressAt = 0;
  bool debugPanel = false;  // testers: the in-level debug panel opens on a three-finger touch
  AdsOptions ads;
  bool benchRender = false;  // print frame times of the renderer instead of playing
  std::string benchScene = "blocks";  // what it draws: "blocks" (a level's block fields) or "race"
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<RunOptions> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace by
