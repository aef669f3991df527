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

  std::uint8_t U8();
  std::int32_t I32();
  // LengthPrefixedString; the text must be well-formed UTF-8. A view of the stream's bytes.
  std::string_view String();
  std::int32_t Primitive(PrimitiveType type);  // booleans must be 0 or 1
  // Fills `items` with as many primitives of one type.
  void Primitives(PrimitiveType type, std::span<std::int32_t> items);

  // A count read from the stream: not negative, and `count * minBytesEach` fits in what is left.
  std::size_t Count(std::int32_t count, std::size_t minBytesEach, const char* what) const;

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void Need(std::size_t n) const;
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace by::nrbf
