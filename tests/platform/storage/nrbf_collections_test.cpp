/*
 * Checks the code that lays out .NET lists and dictionaries as class objects in a graph and reads
 * them back. A CollectionWriter adds the objects to a Graph, which can be encoded to bytes and
 * decoded into a new one; ReadList and ReadDictionary then turn the objects back into plain
 * values. Reading throws FormatError when the fields contradict each other or when the ReadBudget,
 * shared by successive reads, runs out. The tests look at fields by position, so they depend on
 * the order in which the writer stores them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/storage/nrbf/collections.h"
#include "platform/storage/nrbf/decoder.h"
#include "platform/storage/nrbf/encoder.h"

namespace by::nrbf {
namespace {

const TypeSpec kItem = TypeSpec::Class("G.Item", "Game, Version=1.0.0.0");
const ListShape kIntList(PrimitiveType::Int32);
const DictionaryShape kItemsByName(TypeSpec::String(), kItem);

// The class has a single Int32 field, so an object made with this info needs exactly one entry in
// its values.
std::shared_ptr<const ClassInfo> ItemInfo() {
  return std::make_shared<const ClassInfo>(
      ClassInfo{"G.Item", "Game, Version=1.0.0.0", {{"N", TypeSpec::Primitive(PrimitiveType::Int32)}}, false});
}

// Makes items numbered from 0 under the keys k0, k1 and so on. The entries only point to objects
// added to g, so they belong with that graph and no other.
std::vector<DictionaryEntry> Entries(Graph& g, int count) {
  std::vector<DictionaryEntry> entries;
  for (int i = 0; i < count; ++i) {
    ClassObject& item = g.AddClass(ItemInfo());
    item.values = {i};
    entries.push_back({&g.AddString("k" + std::to_string(i)), &item});
  }
  return entries;
}

// The cast is unchecked, so the caller must know the object's real type. A value that holds no
// object pointer makes std::get throw.
template <class T>
T& As(const Value& v) {
  return static_cast<T&>(*std::get<Object*>(v));
}

TEST(NrbfCollections, NamesAreDotNetsAssemblyQualifiedNames) {
  EXPECT_EQ(ListClassName(PrimitiveType::Int32),
            "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(DictionaryClassName(TypeSpec::String(), kItem),
            "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089],[G.Item, Game, Version=1.0.0.0]]");
}

TEST(NrbfCollections, AListKeepsTheSpareCapacityAndVersionOfOneFilledByAdd) {
  struct Case {
    int count, capacity;
  };
  // The capacity starts at 4 and doubles when full: 5 items need 8, and 70000 exceed 65536 and so
  // need 131072.
  for (Case c : {Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{70000, 131072}}) {
    Graph g;
    std::vector<std::int32_t> items(static_cast<std::size_t>(c.count), 9);
    ClassObject& list = CollectionWriter(g).List(kIntList, items);
    // The values are the items array, the size and the version, in that order. The version equals
    // the count because each Add raises it by one.
    EXPECT_EQ(As<PrimitiveArrayObject>(list.values[0]).items.size(), static_cast<std::size_t>(c.capacity)) << c.count;
    EXPECT_EQ(list.values[1], Value(c.count));
    EXPECT_EQ(list.values[2], Value(c.count));
  }
}

TEST(NrbfCollections, NewEmptyListsShareOneEmptyArray) {
  Graph g;
  CollectionWriter writer(g);
  ClassObject& a = writer.List(kIntList, {});
  ClassObject& b = writer.List(kIntList, {});
  // The values hold pointers, so equality means the very same array object and not merely two
  // empty ones.
  EXPECT_EQ(a.values[0], b.values[0]);
  EXPECT_TRUE(As<PrimitiveArrayObject>(a.values[0]).items.empty());
}

TEST(NrbfCollections, ADictionaryHasBucketsOnlyOnceItHeldEntries) {
  struct Case {
    int count, hashSize;
  };
  // The sizes are those reached by growing step by step, 3, 7, 17, 37 and so on up to 431 and 919,
  // each the next table prime from double the last. So 18 entries, one too many for 17, give 37,
  // where sizing for 18 directly would give 23.
  for (Case c : {Case{0, 0}, Case{1, 3}, Case{3, 3}, Case{4, 7}, Case{18, 37}, Case{432, 919}}) {
    Graph g;
    auto entries = Entries(g, c.count);
    ClassObject& d = CollectionWriter(g).Dictionary(kItemsByName, entries);
    // The version, the comparer and the hash size are always written; the entries array is a
    // fourth value that an empty dictionary lacks.
    EXPECT_EQ(d.values.size(), c.count == 0 ? 3u : 4u) << c.count;
    EXPECT_EQ(d.values[0], Value(c.count));  // Version
    EXPECT_EQ(d.values[2], Value(c.hashSize)) << c.count;
  }
}

TEST(NrbfCollections, DictionariesWithOneKeyTypeShareTheDefaultComparer) {
  Graph g;
  CollectionWriter writer(g);
  ClassObject& a = writer.Dictionary(kItemsByName, {});
  ClassObject& b = writer.Dictionary(DictionaryShape(TypeSpec::String(), TypeSpec::String()), {});
  ClassObject& c = writer.Dictionary(DictionaryShape(TypeSpec::Primitive(PrimitiveType::Int32), kItem), {});
  // The comparer depends on the key type alone: a and b differ in their value type and still point
  // to one object, while c has Int32 keys.
  EXPECT_EQ(a.values[1], b.values[1]);
  EXPECT_NE(a.values[1], c.values[1]);
  EXPECT_EQ(As<ClassObject>(a.values[1]).info->name,
            "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, Version=4.0.0.0, "
            "Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
}

TEST(NrbfCollections, ReadBackThroughTheStream) {
  Graph g;
  CollectionWriter writer(g);
  auto holder = std::make_shared<const ClassInfo>(ClassInfo{
      "G.H", "", {{"L", kIntList.type()}, {"D", kItemsByName.type()}, {"E", kItemsByName.type()}}, false});
  ClassObject& h = g.AddClass(holder);
  std::vector<std::int32_t> items = {4, 5, 6, 7, 8};
  auto entries = Entries(g, 5);
  // The values must follow the order of the fields L, D and E declared in the holder.
  h.values = {&writer.List(kIntList, items), &writer.Dictionary(kItemsByName, entries),
              &writer.Dictionary(kItemsByName, {})};
  g.root = &h;
  auto bytes = Encode(g);
  Graph back = Decode(bytes);
  auto& root = As<ClassObject>(back.root);
  // The budget is derived from the size of the stream, so what may be read grows with what was
  // actually stored.
  ReadBudget budget(bytes.size());
  EXPECT_EQ(ReadList(root.values[0], kIntList, budget), items);
  auto read = ReadDictionary(root.values[1], kItemsByName, budget);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 5u);
  EXPECT_EQ(As<StringObject>((*read)[4].key).text, "k4");
  EXPECT_EQ(As<ClassObject>((*read)[4].value).values[0], Value(4));
  EXPECT_EQ(ReadDictionary(root.values[2], kItemsByName, budget)->size(), 0u);
  // A null reference gives no value, whereas the empty dictionary above gives one with no entries;
  // the two stay distinct.
  EXPECT_EQ(ReadList(Null{}, kIntList, budget), std::nullopt);
}

TEST(NrbfCollections, ReadingRefusesCollectionsThatDoNotHoldTogether) {
  struct Case {
    const char* name;
    std::function<void(Graph&, ClassObject& list, ClassObject& dictionary)> spoil;
    bool readList;
  };
  // Each case breaks one thing in an otherwise valid pair. In the list, position 0 is the items
  // and 1 the size; in the dictionary, 1 is the comparer, 2 the hash size and 3 the entries.
  std::vector<Case> cases = {
      {"size above the items", [](Graph&, ClassObject& l, ClassObject&) { l.values[1] = 9; }, true},
      {"negative size", [](Graph&, ClassObject& l, ClassObject&) { l.values[1] = -1; }, true},
      {"no items array", [](Graph&, ClassObject& l, ClassObject&) { l.values[0] = Null{}; }, true},
      {"items of bytes",
       [](Graph& g, ClassObject& l, ClassObject&) { l.values[0] = &g.AddPrimitiveArray(PrimitiveType::Byte, std::vector<std::int32_t>{1}); }, true},
      {"entries but no buckets", [](Graph&, ClassObject&, ClassObject& d) { d.values[2] = 0; }, false},
      {"null entries", [](Graph&, ClassObject&, ClassObject& d) { d.values[3] = Null{}; }, false},
      {"null key",
       [](Graph&, ClassObject&, ClassObject& d) {
         // An entry is a class object whose first value is the key.
         As<ClassObject>(As<ReferenceArrayObject>(d.values[3]).items[0]).values[0] = Null{};
       },
       false},
      {"other comparer",
       [](Graph& g, ClassObject&, ClassObject& d) {
         d.values[1] = &g.AddClass(std::make_shared<const ClassInfo>(ClassInfo{"X.Comparer", "", {}, false}));
       },
       false},
      {"a list where a dictionary stands", [](Graph&, ClassObject& l, ClassObject& d) { d.values = l.values; }, false},
  };
  for (const Case& c : cases) {
    // Each case gets a new graph, so damage done by one does not reach the next.
    Graph g;
    CollectionWriter writer(g);
    std::vector<std::int32_t> items = {1, 2};
    // The dictionary needs entries, because an empty one has no position 3 for the cases to spoil.
    auto entries = Entries(g, 2);
    ClassObject& list = writer.List(kIntList, items);
    ClassObject& dictionary = writer.Dictionary(kItemsByName, entries);
    c.spoil(g, list, dictionary);
    ReadBudget budget(1000);
    if (c.readList)
      EXPECT_THROW(ReadList(&list, kIntList, budget), FormatError) << c.name;
    else
      EXPECT_THROW(ReadDictionary(&dictionary, kItemsByName, budget), FormatError) << c.name;
  }
}

TEST(NrbfCollections, ABudgetStopsSharedObjectsFromUnfoldingWithoutBound) {
  Graph g;
  std::vector<std::int32_t> items(100000, 1);
  ClassObject& list = CollectionWriter(g).List(kIntList, items);
  ReadBudget budget(1000);  // a stream of 1000 bytes cannot honestly hold this list ten times
  EXPECT_THROW(
      {
        for (int i = 0; i < 10; ++i) ReadList(&list, kIntList, budget);
      },
      FormatError);
}

}  // namespace
}  // namespace by::nrbf
