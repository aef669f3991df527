#pragma once
// Little-endian output of the format's fields.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

class ByteWriter {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void I32(std::int32_t v);
  // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, then the bytes.
  void String(std::string_view text);
  void Primitive(PrimitiveType type, std::int32_t v);

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace by::nrbf
