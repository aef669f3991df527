#pragma once
// Bounds-checked little-endian input: every read checks the bytes left and fails with a FormatError that
// names the offset, so no count from the stream is trusted before it is checked.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  std::int32_t I32() {
    Need(4);
    std::uint32_t u = 0;  // compilers make this one load on little-endian machines
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(bytes_[pos_ + k]) << (8 * k);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
  }
  // LengthPrefixedString; the text must be well-formed UTF-8. A view of the stream's bytes.
  std::string_view String();
  std::int32_t Primitive(PrimitiveType type);  // booleans must be 0 or 1
  // Fills `items` with as many primitives of one type.
  void Primitives(PrimitiveType type, std::span<std::int32_t> items);

  // A count read from the stream: not negative, and `count * minBytesEach` fits in what is left.
  std::size_t Count(std::int32_t count, std::size_t minBytesEach, const char* what) const;

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  [[noreturn]] void Fail(const std::string& what) const { FailAt(pos_, what); }
  [[noreturn]] static void FailAt(std::size_t offset, const std::string& what);

 private:
  void Need(std::size_t n) const {
    if (n > remaining()) FailShort();
  }
  [[noreturn]] void FailShort() const;  // out of line, so the reads stay small enough to inline
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace by::nrbf
