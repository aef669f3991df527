/*
 * Gives Format a type-safe variadic front: Fmt turns each argument into a FormatArg through the
 * ToFormatArg overloads, then hands over the list in call order, so the first argument is "{0}".
 */
#pragma once
// .NET-style placeholders: "{0}", "{1}", "{0:000}" (zero padded), "{0:00}", "{0:0.0}", "{0:F2}", "{{" and "}}".
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace by {

using FormatArg = std::variant<long long, double, std::string>;

std::string Format(const std::string& pattern, const std::vector<FormatArg>& args);

inline FormatArg ToFormatArg(const std::string& s) { return s; }
inline FormatArg ToFormatArg(const char* s) { return std::string(s); }
inline FormatArg ToFormatArg(double d) { return d; }
inline FormatArg ToFormatArg(float f) { return static_cast<double>(f); }
// Takes bool and char too, as numbers: true prints as 1.
template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
FormatArg ToFormatArg(I i) { return static_cast<long long>(i); }

template <class... A>
std::string Fmt(const std::string& pattern, const A&... a) {
  std::vector<FormatArg> args;
  (args.push_back(ToFormatArg(a)), ...);
  return Format(pattern, args);
}

}  // namespace by
