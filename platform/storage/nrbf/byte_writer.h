#pragma once
// Little-endian output of the format's fields, into one buffer that grows by doubling.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

class ByteWriter {
 public:
  void Reserve(std::size_t bytes);
  void U8(std::uint8_t v) { *Grow(1) = v; }
  void I32(std::int32_t v);
  // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, then the bytes.
  void String(std::string_view text);
  void Primitive(PrimitiveType type, std::int32_t v);
  // The items of a primitive array, each already checked to fit `type`.
  void Primitives(PrimitiveType type, std::span<const std::int32_t> items);

  std::vector<std::uint8_t> Take();

 private:
  // Room for the next n bytes, which the caller then writes.
  std::uint8_t* Grow(std::size_t n) {
    if (bytes_.size() - size_ < n) Reserve(std::max(2 * bytes_.size(), size_ + n));
    std::uint8_t* at = bytes_.data() + size_;
    size_ += n;
    return at;
  }
  std::vector<std::uint8_t> bytes_;  // written up to size_, then room
  std::size_t size_ = 0;
};

}  // namespace by::nrbf
