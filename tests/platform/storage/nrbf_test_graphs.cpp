#include "nrbf_test_graphs.h"

#include <memory>

namespace by::nrbf::test {

Bytes& Bytes::U8(std::initializer_list<int> values) {
  for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  return *this;
}

Bytes& Bytes::I32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
  return *this;
}

Bytes& Bytes::Str(const std::string& s) {
  bytes.push_back(static_cast<std::uint8_t>(s.size()));
  bytes.insert(bytes.end(), s.begin(), s.end());
  return *this;
}

Bytes& Bytes::Raw(const std::vector<std::uint8_t>& b) {
  bytes.insert(bytes.end(), b.begin(), b.end());
  return *this;
}

Bytes& Bytes::Header(std::int32_t rootId) { return U8({0}).I32(rootId).I32(-1).I32(1).I32(0); }

Graph DemoGraph() {
  auto info = std::make_shared<const ClassInfo>(ClassInfo{
      "Demo.Root",
      "Lib",
      {{"Count", TypeSpec::Primitive(PrimitiveType::Int32)},
       {"Name", TypeSpec::String()},
       {"Alias", TypeSpec::String()},
       {"Items", TypeSpec::PrimitiveArray(PrimitiveType::Int32)},
       {"Next", TypeSpec::Class("Demo.Root", "Lib")},
       {"Flag", TypeSpec::Primitive(PrimitiveType::Boolean)}},
      false});
  Graph g;
  ClassObject& root = g.AddClass(info);
  ClassObject& second = g.AddClass(info);
  ClassObject& third = g.AddClass(info);
  StringObject& name = g.AddString("hé");
  PrimitiveArrayObject& items = g.AddPrimitiveArray(PrimitiveType::Int32, std::vector<std::int32_t>{1, -2});
  root.values = {7, &name, &name, &items, &second, true};
  second.values = {2, Null{}, Null{}, &items, &third, false};
  third.values = {0, Null{}, Null{}, Null{}, Null{}, false};
  g.root = &root;
  return g;
}

std::vector<std::uint8_t> DemoGraphBytes() {
  Bytes b;
  b.Header(1);
  b.U8({12}).I32(2).Str("Lib");  // BinaryLibrary, looked up after the root: id 2
  b.U8({5}).I32(1).Str("Demo.Root").I32(6);
  b.Str("Count").Str("Name").Str("Alias").Str("Items").Str("Next").Str("Flag");
  b.U8({0, 1, 1, 7, 4, 0});                       // Primitive, String, String, PrimitiveArray, Class, Primitive
  b.U8({8}).U8({8}).Str("Demo.Root").I32(2).U8({1});  // Int32; Int32 items; class in library 2; Boolean
  b.I32(2);                                        // the class's library
  b.I32(7);                                        // Count
  b.U8({6}).I32(3).Str("h\xc3\xa9");               // Name: the string in place, id 3
  b.U8({9}).I32(3);                                // Alias: the same string, referenced (no id used up)
  b.U8({9}).I32(4);                                // Items: array 4, written later
  b.U8({9}).I32(5);                                // Next: object 5, written later
  b.U8({1});                                       // Flag
  b.U8({15}).I32(4).I32(2).U8({8}).I32(1).I32(-2);  // ArraySinglePrimitive
  b.U8({1}).I32(5).I32(1);                         // ClassWithId: object 5 with the metadata of object 1
  b.I32(2).U8({10}).U8({10});
  b.U8({9}).I32(4);                                // Items again: known, but not the last lookup: id 6 used up
  b.U8({9}).I32(7);                                // Next: object 7
  b.U8({0});
  b.U8({1}).I32(7).I32(1).I32(0).U8({10, 10, 10, 10, 0});
  b.U8({11});  // MessageEnd
  return b.bytes;
}

}  // namespace by::nrbf::test
