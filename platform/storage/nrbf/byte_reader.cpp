/*
 * Decodes the stream's strings, primitives and primitive arrays, and checks counts before their
 * items are read. Each read tests the bytes left before it touches them, then moves pos_ past what
 * it consumed, so the offset in a FormatError lies near the fault. Strings come back as views, so
 * the input bytes must outlive them.
 */
#include "platform/storage/nrbf/byte_reader.h"

#include <bit>
#include <cstring>

#include "platform/storage/nrbf/wire.h"

namespace by::nrbf {
namespace {

// What a UTF-8 lead byte says: the sequence's length (0: not a lead byte), its payload bits, and the
// smallest code point that needs that length.
struct Utf8Lead {
  std::size_t length;
  std::uint32_t bits;
  std::uint32_t minimum;
};

Utf8Lead ReadLead(std::uint8_t lead) {
  if ((lead & 0xe0) == 0xc0) return {2, lead & 0x1fu, 0x80};
  if ((lead & 0xf0) == 0xe0) return {3, lead & 0x0fu, 0x800};
  if ((lead & 0xf8) == 0xf0) return {4, lead & 0x07u, 0x10000};
  // Continuation bytes (0x80 to 0xbf) and bytes from 0xf8 up match no pattern above.
  return {0, 0, 0};
}

// Whether the 8 bytes at `p` are all ASCII.
bool AsciiWord(const std::uint8_t* p) {
  std::uint64_t word;
  // Copied rather than read through a cast pointer, since p may be unaligned.
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

// Well-formed UTF-8 as .NET writes it: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(std::span<const std::uint8_t> s) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.size() - i >= 8 && AsciiWord(s.data() + i)) {  // class and member names are ASCII
      i += 8;
      continue;
    }
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    Utf8Lead lead = ReadLead(s[i]);
    if (lead.length == 0 || s.size() - i < lead.length) return false;
    std::uint32_t cp = lead.bits;
    for (std::size_t k = 1; k < lead.length; ++k) {
      if ((s[i + k] & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    // The bytes 0xc0 0xaf decode to 0x2f, below the two-byte minimum of 0x80, so they fail as
    // overlong.
    if (cp < lead.minimum || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += lead.length;
  }
  return true;
}

}  // namespace

void ByteReader::FailShort() const { Fail("the stream ends too early"); }

void ByteReader::FailAt(std::size_t offset, const std::string& what) {
  throw FormatError(what + " (near byte " + std::to_string(offset) + ")");
}

std::string_view ByteReader::String() {
  std::uint32_t length = 0;
  for (int k = 0;; ++k) {
    std::uint8_t b = U8();
    // Four groups carry 28 bits, so the fifth may add just 3 more and the length stays within 31
    // bits. A set continuation bit fails here too, which bounds the loop. The bytes 0xac 0x02 give
    // 44 + (2 << 7) = 300.
    if (k == 4 && (b & 0xf8) != 0) Fail("a string length is out of range");
    length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * k);
    if ((b & 0x80) == 0) break;
  }
  Need(length);
  auto text = bytes_.subspan(pos_, length);
  if (!IsWellFormedUtf8(text)) Fail("a string is not valid UTF-8");
  pos_ += length;
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::int32_t ByteReader::Primitive(PrimitiveType type) {
  if (type == PrimitiveType::Int32) return I32();
  std::uint8_t b = U8();
  if (type == PrimitiveType::Boolean && b > 1) Fail("a boolean is neither 0 nor 1");
  return b;
}

void ByteReader::Primitives(PrimitiveType type, std::span<std::int32_t> items) {
  std::size_t size = wire::PrimitiveSize(type);
  // Dividing what is left, rather than multiplying the item count, keeps the check from
  // overflowing.
  if (items.size() > remaining() / size) FailShort();
  const std::uint8_t* in = bytes_.data() + pos_;
  if (items.empty()) return;  // an empty span may have no storage to copy into
  if (type == PrimitiveType::Int32 && std::endian::native == std::endian::little) {
    std::memcpy(items.data(), in, items.size() * size);
  } else if (type == PrimitiveType::Int32) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::uint32_t u = 0;
      for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(in[4 * i + k]) << (8 * k);
      items[i] = static_cast<std::int32_t>(u);
    }
  } else {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (type == PrimitiveType::Boolean && in[i] > 1) {
        // Moves to the offending item so that the error names its offset.
        pos_ += i;
        Fail("a boolean is neither 0 nor 1");
      }
      items[i] = in[i];
    }
  }
  pos_ += items.size() * size;
}

std::size_t ByteReader::Count(std::int32_t count, std::size_t minBytesEach, const char* what) const {
  if (count < 0) Fail(std::string("a negative ") + what);
  auto n = static_cast<std::size_t>(count);
  // A minBytesEach of 0 leaves just the sign check, for items that may share bytes, as runs of
  // nulls do; the caller must then bound the count itself.
  if (minBytesEach > 0 && n > remaining() / minBytesEach) Fail(std::string("a ") + what + " exceeds the stream");
  return n;
}

}  // namespace by::nrbf
