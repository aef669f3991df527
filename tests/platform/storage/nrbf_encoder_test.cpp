/*
 * Builds small graphs in memory, encodes them and compares the result byte for byte with a stream
 * spelled out by hand through Bytes. The expected streams pin down how ids are handed out, when an
 * object is written in place or referenced, and when class metadata is reused. Graphs that do not
 * match their declared types, or that contain themselves by value, must end in EncodeError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "nrbf_test_graphs.h"
#include "platform/storage/nrbf/encoder.h"

namespace by::nrbf {
namespace {

using test::Bytes;

// An empty library makes the encoder write record 4, which names no library, instead of the record
// 5 seen in the demo stream. With valueType set, objects are written in place under negative ids.
std::shared_ptr<const ClassInfo> Info(std::string name, std::string library, std::vector<Member> members,
                                      bool valueType = false) {
  return std::make_shared<const ClassInfo>(ClassInfo{std::move(name), std::move(library), std::move(members), valueType});
}

TEST(NrbfEncoder, WritesClassesStringsArraysAndIdsAsDotNetDoes) {
  EXPECT_EQ(Encode(test::DemoGraph()), test::DemoGraphBytes());
}

TEST(NrbfEncoder, ObjectArraysMergeNullRunsAndTypeTheirPrimitives) {
  Graph g;
  // Unset items stay null. The 306 slots split into 5, two nulls, the string, 300 nulls (indexes 4
  // to 303), the string again and true. A run of 300 does not fit the one-byte count of record 13,
  // so it takes record 14 with a four-byte count.
  ReferenceArrayObject& a = g.AddReferenceArray(TypeSpec::Object(), 306);
  StringObject& s = g.AddString("s");
  a.items[0] = 5;
  a.items[3] = &s;
  a.items[304] = &s;  // the string just met: referenced without using an id up
  a.items[305] = true;
  g.root = &a;
  Bytes b;
  b.Header(1).U8({16}).I32(1).I32(306);
  b.U8({8, 8}).I32(5);         // MemberPrimitiveTyped Int32
  b.U8({13, 2});               // ObjectNullMultiple256
  b.U8({6}).I32(2).Str("s");
  b.U8({14}).I32(300);         // ObjectNullMultiple
  b.U8({9}).I32(2);
  b.U8({8, 1, 1});             // MemberPrimitiveTyped Boolean
  b.U8({11});
  EXPECT_EQ(Encode(g), b.bytes);
}

TEST(NrbfEncoder, StructuresAreWrittenInPlaceUnderNegativeIds) {
  auto pair = Info("S.Pair", "", {{"k", TypeSpec::String()}}, true);
  auto holder = Info("S.Holder", "", {{"A", TypeSpec::SystemClass("S.Pair")}, {"B", TypeSpec::SystemClass("S.Pair")}});
  Graph g;
  ClassObject& h = g.AddClass(holder);
  ClassObject& p = g.AddClass(pair);
  StringObject& x = g.AddString("x");
  p.values = {&x};
  // Structures draw on the same id counter as other objects, with the sign turned: the holder is
  // 1, the first copy -2, its string 3 and the second copy -4. The string keeps its identity, so
  // the second copy refers to id 3.
  h.values = {&p, &p};  // one structure used twice is two copies
  g.root = &h;
  Bytes b;
  b.Header(1).U8({4}).I32(1).Str("S.Holder").I32(2).Str("A").Str("B").U8({3, 3}).Str("S.Pair").Str("S.Pair");
  b.U8({4}).I32(-2).Str("S.Pair").I32(1).Str("k").U8({1});
  b.U8({6}).I32(3).Str("x");
  b.U8({1}).I32(-4).I32(-2);  // the second copy reuses the first one's metadata
  b.U8({9}).I32(3);
  b.U8({11});
  EXPECT_EQ(Encode(g), b.bytes);
}

TEST(NrbfEncoder, AClassWhoseMembersDifferGetsFullMetadataAgain) {
  auto three = Info("S.D", "", {{"A", TypeSpec::Primitive(PrimitiveType::Int32)}});
  auto four = Info("S.D", "", {{"A", TypeSpec::Primitive(PrimitiveType::Int32)}, {"B", TypeSpec::Primitive(PrimitiveType::Byte)}});
  auto root = Info("S.R", "", {{"X", TypeSpec::Object()}, {"Y", TypeSpec::Object()}, {"Z", TypeSpec::Object()}});
  Graph g;
  ClassObject& r = g.AddClass(root);
  ClassObject& x = g.AddClass(four);
  ClassObject& y = g.AddClass(three);
  ClassObject& z = g.AddClass(four);
  // The C++ type of a value selects its primitive type, so a Byte member needs an explicit
  // uint8_t; a plain 2 would count as Int32.
  x.values = {1, std::uint8_t{2}};
  y.values = {3};
  z.values = {4, std::uint8_t{5}};
  // Y sits between two objects of the other layout. Z can point back to id 2 only if the first
  // description of "S.D" is kept and the one written for Y does not replace it.
  r.values = {&x, &y, &z};
  g.root = &r;
  Bytes b;
  b.Header(1).U8({4}).I32(1).Str("S.R").I32(3).Str("X").Str("Y").Str("Z").U8({2, 2, 2});
  b.U8({9}).I32(2).U8({9}).I32(3).U8({9}).I32(4);
  b.U8({4}).I32(2).Str("S.D").I32(2).Str("A").Str("B").U8({0, 0, 8, 2}).I32(1).U8({2});
  b.U8({4}).I32(3).Str("S.D").I32(1).Str("A").U8({0, 8}).I32(3);  // differs: full metadata, not remembered
  b.U8({1}).I32(4).I32(2).I32(4).U8({5});                       // matches the first: ClassWithId
  b.U8({11});
  EXPECT_EQ(Encode(g), b.bytes);
}

TEST(NrbfEncoder, RefusesGraphsThatDoNotFitTheirTypes) {
  auto info = Info("S.C", "", {{"N", TypeSpec::Primitive(PrimitiveType::Int32)}, {"S", TypeSpec::String()}});
  struct Case {
    const char* name;
    // Breaks one thing in a graph that fits its types, so the exception can be blamed on that
    // change.
    std::function<void(Graph&, ClassObject&)> spoil;
  };
  std::vector<Case> cases = {
      {"null root", [](Graph& g, ClassObject&) { g.root = Null{}; }},
      {"null primitive", [](Graph&, ClassObject& o) { o.values[0] = Null{}; }},
      {"byte in an Int32 member", [](Graph&, ClassObject& o) { o.values[0] = std::uint8_t{1}; }},
      {"number in a string member", [](Graph&, ClassObject& o) { o.values[1] = 1; }},
      {"class in a string member", [](Graph&, ClassObject& o) { o.values[1] = &o; }},
      {"missing value", [](Graph&, ClassObject& o) { o.values.pop_back(); }},
      {"byte item above 255", [](Graph& g, ClassObject&) { g.root = &g.AddPrimitiveArray(PrimitiveType::Byte, std::vector<std::int32_t>{256}); }},
      {"boolean item 2", [](Graph& g, ClassObject&) { g.root = &g.AddPrimitiveArray(PrimitiveType::Boolean, std::vector<std::int32_t>{2}); }},
  };
  for (const Case& c : cases) {
    Graph g;
    ClassObject& o = g.AddClass(info);
    // A null is fine for the string member but not for the Int32 one, which the "null primitive"
    // case relies on.
    o.values = {1, Null{}};
    g.root = &o;
    c.spoil(g, o);
    EXPECT_THROW(Encode(g), EncodeError) << c.name;
  }
}

TEST(NrbfEncoder, ACycleOfStructuresFailsInsteadOfRecursingForever) {
  auto node = Info("S.Node", "", {{"Next", TypeSpec::Object()}}, true);
  Graph g;
  ClassObject& n = g.AddClass(node);
  // A structure is written in place, so no reference record can close this loop as it would for a
  // class, and each level would open another.
  n.values = {&n};
  auto holder = Info("S.H", "", {{"N", TypeSpec::Object()}});
  ClassObject& h = g.AddClass(holder);
  h.values = {&n};
  g.root = &h;
  EXPECT_THROW(Encode(g), EncodeError);
}

}  // namespace
}  // namespace by::nrbf
