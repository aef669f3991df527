#pragma once
// Small graphs and a byte builder shared by the MS-NRBF tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf::test {

// Little-endian stream bytes, written field by field.
class Bytes {
 public:
  Bytes& U8(std::initializer_list<int> values);
  Bytes& I32(std::int32_t v);
  Bytes& Str(const std::string& s);  // one-byte length prefix
  Bytes& Raw(const std::vector<std::uint8_t>& b);
  Bytes& Header(std::int32_t rootId = 1);
  std::vector<std::uint8_t> bytes;
};

// Class "Demo.Root" of library "Lib": Count (Int32), Name and Alias (String), Items (Int32 array),
// Next (Demo.Root), Flag (Boolean). The root's Name and Alias share one string; its Next shares its Items
// array and points at a third, empty object.
Graph DemoGraph();
std::vector<std::uint8_t> DemoGraphBytes();

}  // namespace by::nrbf::test
