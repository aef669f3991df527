/*
 * Encodes and decodes Base64 through a 24-bit group: three bytes go in at the top and leave as
 * four 6-bit symbols, or the reverse. The decode table is built at compile time from the same
 * alphabet the encoder uses.
 */
#include "platform/storage/base64.h"

#include <algorithm>
#include <array>

namespace by {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> t{};
  t.fill(kInvalid);
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

// Stops at two, so a third '=' is treated as a symbol and refused by the table.
size_t PaddingOf(std::string_view text) {
  size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  return pad;
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = uint32_t(bytes[i]) << 16;
    if (n > 1) group |= uint32_t(bytes[i + 1]) << 8;
    if (n > 2) group |= bytes[i + 2];
    // n bytes fill n + 1 symbols and '=' fills the rest: the single byte 0x4D gives indices 19 and
    // 16, so "TQ==".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  // Empty text passes and decodes to an empty vector, which differs from no value.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t pad = PaddingOf(text);
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t symbols = last ? 4 - pad : 4;
    uint32_t group = 0;
    for (size_t k = 0; k < symbols; ++k) {
      int8_t v = kDecode[static_cast<uint8_t>(text[i + k])];
      if (v == kInvalid) return std::nullopt;
      group |= uint32_t(v) << (18 - 6 * k);
    }
    size_t produced = symbols - 1;  // 4 symbols carry 3 bytes, 3 carry 2, 2 carry 1
    // "TQ==" leaves the low 16 bits zero and passes; "TR==" leaves 0x1000 there and is refused, so
    // each byte sequence has one accepted spelling.
    if (group & ((1u << (8 * (3 - produced))) - 1)) return std::nullopt;  // non-zero unused bits
    for (size_t k = 0; k < produced; ++k) out.push_back(static_cast<uint8_t>(group >> (16 - 8 * k)));
  }
  return out;
}

}  // namespace by
