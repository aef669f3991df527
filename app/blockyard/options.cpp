/*
 * Turns the command line into a RunOptions, or into nullopt and an error text. ParseOptions sets
 * plain flags itself and sends each option that takes a value through a table of setters, which
 * call the small parsers above it. The parsers return false for bad text and write their results
 * only once the text has passed, so a rejected value leaves the options as they were.
 */
#include "app/blockyard/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include "ads/ad_network_settings.h"

namespace by {

const char* UsageText() {
  return "usage: blockyard [--headless] [--data-dir DIR] [--remote-config FILE] [--seed N]\n"
         "                 [--frames N | --seconds S] [--fixed-dt DT] [--trace FILE] [--autoplay]\n"
         "                 [--autoplay-levels N] [--finish-after S] [--screenshot FILE] [--assets DIR]\n"
         "                 [--window WIDTHxHEIGHT] [--debug-panel] [--press BUTTON@S]\n"
         "                 [--ads none|fill=F,load=S,fail=F,length=S]\n"
         "       blockyard --bench-render [--bench-scene blocks|race] [--screenshot FILE]\n";
}

namespace {

// The whole text must be the number: decimal digits (a "-" for signed types), nothing before or after,
// no exponent, fraction or base prefix.
template <class T>
bool ParseInteger(const std::string& text, T min, T& out) {
  // from_chars stops at the first character it cannot use, so "12a" fails the ptr test. Empty text
  // and values too large for T come back as an error code.
  const char* end = text.data() + text.size();
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < min) return false;
  out = value;
  return true;
}

// A finite number in plain decimal notation within [min, max]: strtod alone would also take leading
// spaces, hexadecimal, "inf" and "nan".
bool ParseSeconds(const std::string& text, double min, double max, double& out) {
  // The filter drops "inf", "nan" and "0x10" but lets an exponent through: "1e3" is 1000.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // Text left over fails: "1.5-2" stops at the "-", and a lone "-" converts nothing. "1e999"
  // overflows to infinity and fails isfinite.
  if (*end != 0 || !std::isfinite(value) || value < min || value > max) return false;
  out = value;
  return true;
}

// No upper limit beyond being finite.
constexpr double kAnySeconds = std::numeric_limits<double>::max();

// "390x844": a window size in pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Split at the first "x". "390x844x2" leaves "844x2" for the height, which ParseInteger rejects.
  auto x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !ParseInteger(text.substr(0, x), 1, w) || !ParseInteger(text.substr(x + 1), 1, h))
    return false;
  if (w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

// "SettingsButton@2.5": an object's name (letters, digits, "_", "(", ")") and game seconds.
bool ParsePress(const std::string& text, std::string& button, double& at) {
  // A separator at position 0 would mean an empty name. The name test below also rejects a second
  // "@".
  auto sep = text.rfind('@');
  if (sep == std::string::npos || sep == 0) return false;
  std::string name = text.substr(0, sep);
  // The cast matters: isalnum is undefined for negative char values.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '(' && c != ')') return false;
  if (!ParseSeconds(text.substr(sep + 1), 0, kAnySeconds, at)) return false;
  button = name;
  return true;
}

// "none", or comma-separated key=value pairs, each key at most once: fill and fail are shares (0 to 1),
// load and length seconds.
bool ParseAds(const std::string& text, AdsOptions& out) {
  if (text == "none") {
    out = AdsOptions{};
    out.none = true;
    return true;
  }
  // Each key maps to the member it fills and the range it accepts, so one loop serves all of them.
  struct Key {
    std::optional<double> AdsOptions::*field;
    Range range;
  };
  const std::map<std::string, Key> keys = {{"fill", {&AdsOptions::fill, AdNetworkSettings::kShare}},
                                           {"load", {&AdsOptions::load, AdNetworkSettings::kLoad}},
                                           {"fail", {&AdsOptions::fail, AdNetworkSettings::kShare}},
                                           {"length", {&AdsOptions::length, AdNetworkSettings::kLength}}};
  AdsOptions parsed;
  size_t start = 0;
  // The test is <= so that an empty piece is still looked at: an empty text or a trailing comma,
  // as in "fill=1,", is rejected. After the last pair start is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = std::min(text.find(',', start), text.size());
    std::string pair = text.substr(start, end - start);
    size_t eq = pair.find('=');
    auto key = eq == std::string::npos ? keys.end() : keys.find(pair.substr(0, eq));
    double value = 0;
    // The order counts: an unknown key must fail before key is dereferenced. A field that already
    // holds a value means the key was given twice.
    if (key == keys.end() || (parsed.*key->second.field) ||
        !ParseSeconds(pair.substr(eq + 1), key->second.range.min, key->second.range.max, value))
      return false;
    parsed.*key->second.field = value;
    start = end + 1;
  }
  // Replaces the whole of out, so a later --ads discards what an earlier one set.
  out = parsed;
  return true;
}

}  // namespace

std::optional<RunOptions> ParseOptions(int argc, char** argv, std::string& error) {
  RunOptions o;
  using Setter = std::function<bool(const std::string&)>;
  // An empty path would mean the default one (for the data folder the player's real saves).
  auto path = [](std::string& field) {
    return [&field](const std::string& v) { return !v.empty() && (field = v, true); };
  };
  // Scratch values for the setters: the parsers need a plain number to write to, while several of
  // the options are optionals.
  double seconds = 0;
  long long frames = 0;
  // The setters hold references to o and to the scratch values, so the table must not outlive this
  // call. In each, the part after && runs only when parsing succeeded; it stores the value, and
  // some also switch on the mode the option implies.
  const std::map<std::string, Setter> valued = {
      {"--data-dir", path(o.dataDir)},
      {"--remote-config", path(o.remoteConfig)},
      {"--trace", path(o.tracePath)},
      {"--screenshot", path(o.screenshotPath)},
      {"--assets", path(o.assetsDir)},
      {"--seed", [&](const std::string& v) { return ParseInteger<uint64_t>(v, 0, o.seed); }},
      {"--frames", [&](const std::string& v) { return ParseInteger<long long>(v, 0, frames) && (o.frames = frames, true); }},
      {"--seconds", [&](const std::string& v) { return ParseSeconds(v, 0, kAnySeconds, seconds) && (o.seconds = seconds, true); }},
      {"--autoplay-levels", [&](const std::string& v) { return ParseInteger(v, 1, o.autoplayLevels) && (o.autoplay = true, true); }},
      {"--finish-after", [&](const std::string& v) { return ParseSeconds(v, 0, kAnySeconds, seconds) && (o.finishAfter = seconds, true); }},
      {"--window", [&](const std::string& v) { return ParseSize(v, o.windowWidth, o.windowHeight); }},
      {"--press", [&](const std::string& v) { return ParsePress(v, o.pressButton, o.pressAt); }},
      {"--ads", [&](const std::string& v) { return ParseAds(v, o.ads); }},
      {"--bench-scene", [&](const std::string& v) { return (v == "blocks" || v == "race") && (o.benchScene = v, o.benchRender = true); }},
      {"--fixed-dt", [&](const std::string& v) { return ParseSeconds(v, 0, 1, seconds) && seconds > 0 && (o.fixedDt = seconds, o.fixedDtGiven = true); }},
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--debug-panel") o.debugPanel = true;
    else if (a == "--bench-render") o.benchRender = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (auto it = valued.find(a); it != valued.end()) {
      // The next argument is taken as the value whatever it looks like: "--trace --headless" names
      // a trace file "--headless".
      if (i + 1 >= argc) { error = a + " needs a value"; return std::nullopt; }
      if (!it->second(argv[++i])) { error = "bad value for " + a + ": " + argv[i]; return std::nullopt; }
    } else {
      error = "unknown argument: " + a;
      return std::nullopt;
    }
  }
  // Tests whether the options were given, not their values, so "--frames 0 --seconds 5" is refused
  // too.
  if (o.frames && o.seconds) { error = "--frames and --seconds exclude each other"; return std::nullopt; }
  return o;
}

}  // namespace by
