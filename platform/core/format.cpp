/*
 * Expands numbered placeholders in a pattern. Format scans left to right, resolves each index
 * against the arguments, and passes the value to Plain, or to Custom when text follows the colon.
 * A malformed placeholder never fails: it is copied to the output.
 */
#include "platform/core/format.h"

#include <cmath>
#include <cstdio>

namespace by {
namespace {

std::string Plain(const FormatArg& a) {
  if (auto* i = std::get_if<long long>(&a)) return std::to_string(*i);
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  double d = std::get<double>(a);
  // A whole double prints without decimals, 3.0 as "3"; the bound keeps the cast within long
  // long's range.
  if (d == std::floor(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", d);
  return buf;
}

double AsNumber(const FormatArg& a) {
  if (auto* i = std::get_if<long long>(&a)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&a)) return *d;
  return 0;
}

// Custom numeric formats made of '0' and '#' with an optional '.', and the standard "F<n>"/"N<n>".
std::string Custom(const FormatArg& a, const std::string& spec) {
  if (std::holds_alternative<std::string>(a)) return std::get<std::string>(a);
  double v = AsNumber(a);
  int decimals = 0, minInt = 0;
  if ((spec[0] == 'F' || spec[0] == 'f' || spec[0] == 'N' || spec[0] == 'n') && spec.size() <= 3) {
    decimals = spec.size() > 1 ? std::atoi(spec.c_str() + 1) : 2;
    minInt = 1;
  } else {
    size_t dot = spec.find('.');
    std::string ip = spec.substr(0, dot);
    // Only '0' forces a digit. For 5 with "000", minInt is 3 and the printed "5" gains two zeros:
    // "005".
    for (char c : ip) minInt += c == '0';
    if (dot != std::string::npos) decimals = static_cast<int>(spec.size() - dot - 1);
  }
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::abs(v));
  std::string s = buf;
  size_t intLen = s.find('.') == std::string::npos ? s.size() : s.find('.');
  if (static_cast<int>(intLen) < minInt) s.insert(0, minInt - intLen, '0');
  // Without a '0' before the dot a lone leading zero goes: 0.5 with "#.0" gives ".5", and 0 with
  // "#" gives an empty string.
  if (minInt == 0 && s.rfind("0", 0) == 0 && intLen == 1) s.erase(0, 1);
  // The sign is decided after rounding, so -0.04 with "0.0" gives "0.0" and not "-0.0".
  bool negative = v < 0 && std::stod(buf) != 0;
  return negative ? "-" + s : s;
}

}  // namespace

std::string Format(const std::string& pattern, const std::vector<FormatArg>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') { out += '}'; ++i; continue; }
    if (c != '{') { out += c; continue; }
    size_t close = pattern.find('}', i);
    if (close == std::string::npos) { out += pattern.substr(i); break; }
    std::string inner = pattern.substr(i + 1, close - i - 1);
    size_t colon = inner.find(':');
    std::string index = inner.substr(0, colon);
    char* end = nullptr;
    long n = std::strtol(index.c_str(), &end, 10);
    // *end catches trailing characters, so "{name}" fails here, as do "{}" and an index past the
    // arguments.
    if (index.empty() || *end || n < 0 || n >= static_cast<long>(args.size())) {
      out += pattern.substr(i, close - i + 1);  // not ours: keep it as written
    } else if (colon == std::string::npos || colon + 1 >= inner.size()) {
      out += Plain(args[n]);
    } else {
      out += Custom(args[n], inner.substr(colon + 1));
    }
    i = close;
  }
  return out;
}

}  // namespace by
