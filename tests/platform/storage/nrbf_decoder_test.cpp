/*
 * Feeds byte streams to Decode and checks either the object graph that comes back or the
 * FormatError that refuses them. Valid input comes from the shared demo graph or from Bytes, which
 * appends one record field after another. Where possible the decoded graph goes back through
 * Encode, so a loss in either direction shows as a byte difference. Bad input ranges from a table
 * of single faults to truncated and randomly changed streams, where FormatError is the one
 * exception allowed out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "nrbf_test_graphs.h"
#include "platform/storage/nrbf/decoder.h"
#include "platform/storage/nrbf/encoder.h"

namespace by::nrbf {
namespace {

using test::Bytes;
using ::testing::ElementsAre;

// Turns the outcome into text, so one substring search covers both failures: a wrong message, and
// a stream that decoded although it should not. Exceptions of other types pass through and fail
// the test.
std::string DecodeError(const std::vector<std::uint8_t>& bytes) {
  try {
    Decode(bytes);
  } catch (const FormatError& e) {
    return e.what();
  }
  return "decoded";
}

TEST(NrbfDecoder, ReadsBackWhatTheEncoderWroteAndSharesWhatWasShared) {
  Graph g = Decode(test::DemoGraphBytes());
  auto* root = static_cast<ClassObject*>(std::get<Object*>(g.root));
  ASSERT_EQ(root->info->name, "Demo.Root");
  EXPECT_EQ(root->info->library, "Lib");
  EXPECT_EQ(root->values[0], Value(7));
  EXPECT_EQ(static_cast<StringObject*>(std::get<Object*>(root->values[1]))->text, std::string_view("hé"));
  // Both sides hold Object pointers, so equality here means the same object, not equal text.
  EXPECT_EQ(root->values[1], root->values[2]);  // one string object
  auto* second = static_cast<ClassObject*>(std::get<Object*>(root->values[4]));
  EXPECT_EQ(second->info, root->info);  // ClassWithId shares the metadata
  EXPECT_EQ(second->values[3], root->values[3]);
  EXPECT_THAT(static_cast<PrimitiveArrayObject*>(std::get<Object*>(root->values[3]))->items, ElementsAre(1, -2));
  EXPECT_EQ(Encode(g), test::DemoGraphBytes());
}

TEST(NrbfDecoder, AClassDescribedAlikeIsTheCallersOwnAndAnyOtherIsTheStreams) {
  // The temporary graph dies at the end of this statement; the copied shared_ptr keeps the class
  // description alive.
  auto demo = static_cast<ClassObject*>(std::get<Object*>(test::DemoGraph().root))->info;
  auto renamed = std::make_shared<const ClassInfo>(ClassInfo{demo->name, "Other", demo->members, false});
  // The near miss comes first and differs in its library alone ("Other" against "Lib"), so a
  // lookup by class name only would pick the wrong entry.
  std::vector<std::shared_ptr<const ClassInfo>> known = {renamed, demo};
  Graph g = Decode(test::DemoGraphBytes(), known);
  auto* root = static_cast<ClassObject*>(std::get<Object*>(g.root));
  EXPECT_EQ(root->info, demo);
  EXPECT_EQ(static_cast<ClassObject*>(std::get<Object*>(root->values[4]))->info, demo);

  known = {renamed};
  Graph other = Decode(test::DemoGraphBytes(), known);
  auto* info = static_cast<ClassObject*>(std::get<Object*>(other.root))->info.get();
  EXPECT_NE(info, renamed.get());
  EXPECT_EQ(*info, *demo);
}

TEST(NrbfDecoder, IgnoresBytesAfterTheEnd) {
  auto bytes = test::DemoGraphBytes();
  bytes.insert(bytes.end(), {0xde, 0xad, 0xbe, 0xef});
  EXPECT_EQ(Encode(Decode(bytes)), test::DemoGraphBytes());
}

TEST(NrbfDecoder, AcceptsEveryLengthOfWellFormedUtf8) {
  const std::string text = "a\u00e9\u6728\U0001F642";  // 1, 2, 3 and 4 bytes
  Graph g = Decode(Bytes().Header().U8({6}).I32(1).Str(text).U8({11}).bytes);
  EXPECT_EQ(static_cast<StringObject*>(std::get<Object*>(g.root))->text, std::string_view(text));
}

TEST(NrbfDecoder, ACycleDecodesWithoutLooping) {
  // Object 1 of class "C" holds a reference to itself.
  Bytes b;
  // Record 4 describes class "C" with one member of type 2 (Object), and record 9 refers to id 1
  // while object 1 is still being read.
  b.Header(1).U8({4}).I32(1).Str("C").I32(1).Str("self").U8({2}).U8({9}).I32(1).U8({11});
  Graph g = Decode(b.bytes);
  auto* root = static_cast<ClassObject*>(std::get<Object*>(g.root));
  EXPECT_EQ(std::get<Object*>(root->values[0]), root);
}

// A stream with one system class "C" of one member of `type` (with its additional info), whose value
// records follow.
Bytes OneMember(std::initializer_list<int> typeAndInfo) {
  Bytes b;
  // The type byte comes first, then its extra info if it has one: {0, 9} is a primitive member
  // with primitive code 9, while {2} is an Object member and needs none. Id 1 is taken by the
  // object, so added records need other ids.
  b.Header(1).U8({4}).I32(1).Str("C").I32(1).Str("m").U8(typeAndInfo);
  return b;
}

TEST(NrbfDecoder, RejectsMalformedAndHostileStreamsWithAClearError) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // A fragment of the message, sometimes with a position. For the id used twice, the header
    // takes 17 bytes and each string record 7 (type, four id bytes, length, one letter), so 17 + 7
    // + 7 gives byte 31, just after the second string.
    const char* error;
  };
  // Sizes must be checked before memory is reserved: 0x7fffffff Int32 items would need about 8
  // GiB, yet the stream holds none of them. Nulls need their own limit, because one five-byte run
  // record can claim 0x7fffffff of them. A string length carries 7 bits per byte, so ff ff ff ff
  // 07 is 0x7fffffff and merely runs out of data, while a last byte of 7f no longer fits 31 bits.
  const std::vector<Case> cases = {
      {"empty", {}, "ends too early"},
      {"no header", Bytes().U8({1}).bytes, "does not start with a serialisation header"},
      {"other version", Bytes().U8({0}).I32(1).I32(-1).I32(2).I32(0).bytes, "unsupported format version"},
      {"no end record", Bytes().Header().bytes, "ends too early"},
      {"unknown record", Bytes().Header().U8({21}).bytes, "unsupported or misplaced record type 21"},
      {"class without member types", Bytes().Header().U8({2}).bytes, "unsupported or misplaced record type 2"},
      {"reference at the top", Bytes().Header().U8({9}).I32(1).bytes, "misplaced record type 9"},
      {"huge primitive array", Bytes().Header().U8({15}).I32(1).I32(0x7fffffff).U8({8}).bytes, "exceeds the stream"},
      {"negative array length", Bytes().Header().U8({15}).I32(1).I32(-1).U8({8}).bytes, "negative array length"},
      {"huge null array", Bytes().Header().U8({16}).I32(1).I32(0x7fffffff).U8({14}).I32(0x7fffffff).bytes,
       "claims more items"},
      {"null run past the end", Bytes().Header().U8({16}).I32(1).I32(2).U8({13, 3}).bytes, "does not fit"},
      {"empty null run", Bytes().Header().U8({16}).I32(1).I32(2).U8({13, 0}).bytes, "does not fit"},
      {"huge member count", Bytes().Header().U8({4}).I32(1).Str("C").I32(0x40000000).bytes, "exceeds the stream"},
      {"huge string", Bytes().Header().U8({6}).I32(1).U8({0xff, 0xff, 0xff, 0xff, 0x07}).bytes, "ends too early"},
      {"string length too long", Bytes().Header().U8({6}).I32(1).U8({0xff, 0xff, 0xff, 0xff, 0x7f}).bytes,
       "out of range"},
      {"invalid UTF-8", Bytes().Header().U8({6}).I32(1).U8({2, 0xc3, 0x28}).bytes, "not valid UTF-8"},
      {"overlong UTF-8", Bytes().Header().U8({6}).I32(1).U8({2, 0xc0, 0xaf}).bytes, "not valid UTF-8"},
      {"UTF-8 surrogate", Bytes().Header().U8({6}).I32(1).U8({3, 0xed, 0xa0, 0x80}).bytes, "not valid UTF-8"},
      {"dangling reference", OneMember({2}).U8({9}).I32(9).U8({11}).bytes, "names object 9"},
      {"missing root", Bytes().Header(5).U8({6}).I32(1).Str("x").U8({11}).bytes, "does not hold its root"},
      {"id used twice", Bytes().Header().U8({6}).I32(1).Str("x").U8({6}).I32(1).Str("y").U8({11}).bytes,
       "used twice (near byte 31)"},
      {"id 0", Bytes().Header().U8({6}).I32(0).Str("x").bytes, "object id is 0"},
      {"unknown metadata", Bytes().Header().U8({1}).I32(1).I32(7).bytes, "refers to metadata"},
      {"unknown library", Bytes().Header().U8({5}).I32(1).Str("C").I32(0).I32(3).bytes, "library that was not declared"},
      {"library declared twice", Bytes().Header().U8({12}).I32(2).Str("L").U8({12}).I32(2).Str("L").bytes, "used twice"},
      {"unsupported primitive", OneMember({0, 9}).bytes, "unsupported primitive type 9"},
      {"unknown member type", OneMember({8}).bytes, "unknown member type"},
      {"boolean 2", OneMember({0, 1}).U8({2}).bytes, "neither 0 nor 1"},
      {"string in an Int32 array member", OneMember({7, 8}).U8({6}).I32(2).Str("x").bytes, "a string where none fits"},
      {"typed primitive in a string member", OneMember({1}).U8({8, 8}).I32(1).bytes, "typed primitive"},
      {"null run in a member", OneMember({2}).U8({13, 2}).bytes, "does not fit"},
      {"rank 2 array", Bytes().Header().U8({7}).I32(1).U8({0}).I32(2).bytes, "rank 1"},
      {"jagged array", Bytes().Header().U8({7}).I32(1).U8({1}).bytes, "single-dimension"},
      {"BinaryArray of primitives", Bytes().Header().U8({7}).I32(1).U8({0}).I32(1).I32(1).U8({0, 8}).bytes,
       "only arrays of classes"},
  };
  for (const Case& c : cases) EXPECT_NE(DecodeError(c.bytes).find(c.error), std::string::npos) << c.name << ": " << DecodeError(c.bytes);
}

TEST(NrbfDecoder, StructuresNestedTooDeeplyFail) {
  // Class "C" with one Object member, each value another "C" in place, a thousand deep.
  Bytes b = OneMember({2});
  // Each record 1 opens another "C" inside the member of the one before, reusing the metadata of
  // object 1, which must therefore be known before that object's own members are complete. The
  // stream stops inside the innermost object, so the depth limit has to act first, or the message
  // would be "ends too early".
  for (int i = 2; i < 1000; ++i) b.U8({1}).I32(-i).I32(1);
  EXPECT_NE(DecodeError(b.bytes).find("nest too deeply"), std::string::npos);
}

TEST(NrbfDecoder, EveryTruncationFailsCleanly) {
  auto bytes = test::DemoGraphBytes();
  // The full length is left out because it decodes; the longest prefix lacks just the MessageEnd
  // byte.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::vector<std::uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Decode(prefix), FormatError) << "prefix of " << n << " bytes";
  }
}

TEST(NrbfDecoder, CorruptedBytesDecodeOrFailWithAFormatError) {
  const auto good = test::DemoGraphBytes();
  // The fixed seed gives the same 5000 streams on each run, so a failure can be repeated. A change
  // may hit a harmless byte, hence both outcomes pass; another exception type, such as a failed
  // allocation, fails the test.
  std::mt19937 random(1234);
  for (int round = 0; round < 5000; ++round) {
    auto bytes = good;
    int changes = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    try {
      Decode(bytes);
    } catch (const FormatError&) {
    }
  }
}

}  // namespace
}  // namespace by::nrbf
