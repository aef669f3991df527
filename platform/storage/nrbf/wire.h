#pragma once
// Record codes and fixed values of the format, shared by the encoder and the decoder.
#include <cstddef>
#include <cstdint>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf::wire {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

inline constexpr std::uint8_t kBinaryArraySingle = 0;  // BinaryArrayTypeEnumeration: one dimension from 0
inline constexpr std::int32_t kHeaderId = -1;           // what .NET writes in the header
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

inline std::size_t PrimitiveSize(PrimitiveType t) { return t == PrimitiveType::Int32 ? 4 : 1; }

inline bool IsSupportedPrimitive(std::uint8_t code) {
  return code == static_cast<std::uint8_t>(PrimitiveType::Boolean) ||
         code == static_cast<std::uint8_t>(PrimitiveType::Byte) ||
         code == static_cast<std::uint8_t>(PrimitiveType::Int32);
}

}  // namespace by::nrbf::wire
