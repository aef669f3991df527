#include "app/blockyard/options.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace by {

const char* UsageText() {
  return "usage: blockyard [--headless] [--data-dir DIR] [--remote-config FILE] [--seed N]\n"
         "                 [--frames N | --seconds S] [--fixed-dt DT] [--trace FILE] [--autoplay]\n"
         "                 [--autoplay-levels N] [--finish-after S] [--screenshot FILE] [--assets DIR]\n"
         "                 [--window WIDTHxHEIGHT]\n"
         "       blockyard --bench-render [--screenshot FILE]\n";
}

namespace {

bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == 0;
}

// "390x844": a window size in pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  double w = 0, h = 0;
  if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

std::optional<RunOptions> ParseOptions(int argc, char** argv, std::string& error) {
  RunOptions o;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--data-dir", [&](const std::string& v) { o.dataDir = v; return true; }},
      {"--remote-config", [&](const std::string& v) { o.remoteConfig = v; return true; }},
      {"--trace", [&](const std::string& v) { o.tracePath = v; return true; }},
      {"--screenshot", [&](const std::string& v) { o.screenshotPath = v; return true; }},
      {"--assets", [&](const std::string& v) { o.assetsDir = v; return true; }},
      {"--seed", [&](const std::string& v) { double d; return ParseNumber(v, d) && d >= 0 && (o.seed = static_cast<uint64_t>(d), true); }},
      {"--frames", [&](const std::string& v) { double d; return ParseNumber(v, d) && d >= 0 && (o.frames = static_cast<long long>(d), true); }},
      {"--seconds", [&](const std::string& v) { double d; return ParseNumber(v, d) && d >= 0 && (o.seconds = d, true); }},
      {"--autoplay-levels", [&](const std::string& v) { double d; return ParseNumber(v, d) && d >= 1 && (o.autoplayLevels = static_cast<int>(d), o.autoplay = true, true); }},
      {"--finish-after", [&](const std::string& v) { double d; return ParseNumber(v, d) && d >= 0 && (o.finishAfter = d, true); }},
      {"--window", [&](const std::string& v) { return ParseSize(v, o.windowWidth, o.windowHeight); }},
      {"--fixed-dt", [&](const std::string& v) { double d; return ParseNumber(v, d) && d > 0 && d <= 1 && (o.fixedDt = d, o.fixedDtGiven = true, true); }},
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--bench-render") o.benchRender = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (auto it = valued.find(a); it != valued.end()) {
      if (i + 1 >= argc) { error = a + " needs a value"; return std::nullopt; }
      if (!it->second(argv[++i])) { error = "bad value for " + a + ": " + argv[i]; return std::nullopt; }
    } else {
      error = "unknown argument: " + a;
      return std::nullopt;
    }
  }
  if (o.frames && o.seconds) { error = "--frames and --seconds exclude each other"; return std::nullopt; }
  return o;
}

}  // namespace by
