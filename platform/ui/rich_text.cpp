/*
 * Turns UTF-8 text with inline tags into characters and a style for each. ParseRichText decodes
 * first, then tries every '<' as a tag: ReadTag splits it into name and value, and ApplyTag pushes
 * or pops styles. Whatever either refuses is kept as plain text, and each character takes the
 * style on top of the stack.
 */
#include "platform/ui/rich_text.h"

#include <cctype>
#include <map>

namespace by {

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(s[i + k]);
      if ((n >> 6) != 2) ok = false;
      else cp = (cp << 6) | (n & 0x3f);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Skips only the bad byte, so a good character right after it survives: E2 41 gives U+FFFD
      // and then A.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::optional<Vec4> ParseColor(const std::string& t) {
  static const std::map<std::string, Vec4> names = {
      {"red", {1, 0, 0, 1}},      {"green", {0, 0.5f, 0, 1}},  {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},     {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},  {"purple", {0.5f, 0, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  if (auto it = names.find(t); it != names.end()) return it->second;
  if (t.size() < 2 || t[0] != '#') return std::nullopt;
  std::string hex = t.substr(1);
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    // Doubles each digit: f80 becomes ff8800.
    for (char c : hex) wide += std::string(2, c);
    hex = wide;
  }
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Starts at 1 so that six digits leave the colour opaque.
  Vec4 c(1);
  for (size_t i = 0; i < hex.size() / 2; ++i) c[static_cast<int>(i)] = std::stoi(hex.substr(i * 2, 2), nullptr, 16) / 255.0f;
  return c;
}

namespace {

struct Tag {
  std::string name;   // "color", "/color", ...
  std::string value;  // after '='
};

std::optional<Tag> ReadTag(const std::u32string& s, size_t open, size_t& close) {
  close = s.find(U'>', open);
  if (close == std::u32string::npos) return std::nullopt;
  std::string body;
  for (size_t i = open + 1; i < close; ++i) {
    if (s[i] > 0x7f) return std::nullopt;
    body += static_cast<char>(s[i]);
  }
  Tag t;
  size_t eq = body.find('=');
  // Without '=', eq is npos and the whole body is the name.
  t.name = body.substr(0, eq);
  if (eq != std::string::npos) t.value = body.substr(eq + 1);
  if (t.value.size() >= 2 && (t.value.front() == '"' || t.value.front() == '\'') && t.value.back() == t.value.front())
    t.value = t.value.substr(1, t.value.size() - 2);
  return t;
}

// Applies a tag to the stack of styles; false when it is no tag of ours.
bool ApplyTag(const Tag& t, std::vector<TextStyle>& stack, std::vector<std::string>& open) {
  // stack always holds one style more than open, the base style at its bottom; both must grow and
  // shrink together.
  auto push = [&](TextStyle s, const char* name) {
    stack.push_back(s);
    open.push_back(name);
    return true;
  };
  // A copy of the current style, so a nested tag changes one field and keeps the others.
  TextStyle top = stack.back();
  if (t.name == "color") {
    auto c = ParseColor(t.value);
    if (!c) return false;
    top.color = c;
    return push(top, "color");
  }
  if (t.name == "b" && t.value.empty()) {
    top.bold = true;
    return push(top, "b");
  }
  if (t.name == "size") {
    char* end = nullptr;
    float v = std::strtof(t.value.c_str(), &end);
    // The number must use up the whole value: 12px is refused.
    if (t.value.empty() || *end != 0 || v <= 0) return false;
    top.size = v;
    return push(top, "size");
  }
  if (t.name == "/color" || t.name == "/b" || t.name == "/size") {
    if (!t.value.empty()) return false;
    // Closes the innermost tag of that kind; a closing tag with nothing open is dropped.
    std::string kind = t.name.substr(1);
    for (size_t i = open.size(); i-- > 0;)
      if (open[i] == kind) {
        // Tags opened inside go too. After b and then color, closing b leaves one style and
        // nothing open. At least the base style stays, so back() is valid.
        stack.resize(i + 1);
        open.resize(i);
        break;
      }
    return true;
  }
  return false;
}

}  // namespace

StyledText ParseRichText(const std::string& text, bool markup) {
  std::u32string s = DecodeUtf8(text);
  StyledText out;
  std::vector<TextStyle> stack{TextStyle{}};
  std::vector<std::string> open;
  for (size_t i = 0; i < s.size(); ++i) {
    if (markup && s[i] == U'<') {
      size_t close = 0;
      // A refused tag adds only its '<' here, and reading goes on from the next character, so a
      // real tag further on is still found.
      if (auto tag = ReadTag(s, i, close); tag && ApplyTag(*tag, stack, open)) {
        // The loop's own step then passes the '>'.
        i = close;
        continue;
      }
    }
    out.chars.push_back(s[i]);
    out.styles.push_back(stack.back());
  }
  return out;
}

}  // namespace by
