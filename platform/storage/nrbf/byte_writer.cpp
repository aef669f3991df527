/*
 * Appends fields to a buffer whose vector size is the room available and whose size_ marks the
 * part written. The writers claim their bytes through Grow and then fill them; Take cuts off the
 * spare room and hands the buffer over. Bytes and booleans are narrowed without a check, so
 * callers must pass values that fit.
 */
#include "platform/storage/nrbf/byte_writer.h"

#include <bit>
#include <cstring>

namespace by::nrbf {

void ByteWriter::Reserve(std::size_t bytes) {
  if (bytes > bytes_.size()) bytes_.resize(bytes);
}

std::vector<std::uint8_t> ByteWriter::Take() {
  bytes_.resize(size_);
  // Matches the buffer, which the move below leaves empty.
  size_ = 0;
  return std::move(bytes_);
}

void ByteWriter::I32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  std::uint8_t* out = Grow(4);
  for (int k = 0; k < 4; ++k) out[k] = static_cast<std::uint8_t>(u >> (8 * k));
}

void ByteWriter::String(std::string_view text) {
  if (text.size() > 0x7fffffffu) throw EncodeError("a string is longer than the format allows");
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    // The cast keeps the low 7 bits plus the continuation bit: 300 goes out as 0xac, then 0x02.
    U8(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  U8(static_cast<std::uint8_t>(length));
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (!text.empty()) std::memcpy(Grow(text.size()), text.data(), text.size());
}

void ByteWriter::Primitive(PrimitiveType type, std::int32_t v) {
  if (type == PrimitiveType::Int32)
    I32(v);
  else
    U8(static_cast<std::uint8_t>(v));
}

void ByteWriter::Primitives(PrimitiveType type, std::span<const std::int32_t> items) {
  if (items.empty()) return;
  if (type != PrimitiveType::Int32) {
    std::uint8_t* out = Grow(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) out[i] = static_cast<std::uint8_t>(items[i]);
    return;
  }
  std::uint8_t* out = Grow(items.size() * 4);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, items.data(), items.size() * 4);
  } else {
    for (std::size_t i = 0; i < items.size(); ++i)
      for (int k = 0; k < 4; ++k) out[4 * i + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(items[i]) >> (8 * k));
  }
}

}  // namespace by::nrbf
