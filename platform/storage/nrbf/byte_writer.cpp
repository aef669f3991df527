#include "platform/storage/nrbf/byte_writer.h"

namespace by::nrbf {

void ByteWriter::I32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
}

void ByteWriter::String(std::string_view text) {
  if (text.size() > 0x7fffffffu) throw EncodeError("a string is longer than the format allows");
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::Primitive(PrimitiveType type, std::int32_t v) {
  if (type == PrimitiveType::Int32)
    I32(v);
  else
    U8(static_cast<std::uint8_t>(v));
}

}  // namespace by::nrbf
