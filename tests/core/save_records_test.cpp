/*
 * Checks the save records from the in-memory containers up to the bytes of a file. Records are
 * encoded, decoded and compared, both among themselves and against fixture files, and their JSON
 * view is compared as text. The later tests decode a good save into its object graph, damage one
 * thing in it, encode the graph again and expect the record decoder to refuse it with a telling
 * message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/save_data_codec.h"
#include "core/save_data_json.h"
#include "core/save_records.h"
#include "platform/storage/nrbf/decoder.h"
#include "platform/storage/nrbf/encoder.h"
#include "save_test_cases.h"

namespace by {
namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
  std::ifstream f(std::string(BLOCKYARD_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
  // A missing fixture gives an empty array, so the test that uses it checks for that before
  // decoding.
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(SaveMap, KeepsInsertionOrderAndReplacesInPlace) {
  SaveMap<int> m;
  m.Set("b", 1);
  m.Set("a", 2);
  // Setting an existing key keeps its first position, so b stays ahead of a with the value 3.
  // Insert refuses an existing key and leaves its 2 untouched.
  m.Set("b", 3);
  EXPECT_FALSE(m.Insert("a", 4));
  EXPECT_TRUE(m.Insert("c", 5));
  std::vector<std::pair<std::string, int>> entries(m.begin(), m.end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"b", 3}, {"a", 2}, {"c", 5}}));
  ASSERT_NE(m.Find("a"), nullptr);
  EXPECT_EQ(*m.Find("a"), 2);
  EXPECT_EQ(m.Find("z"), nullptr);
}

TEST(GameSaveData, AddInsertsOrReplacesEvenWhenTheDictionaryIsMissing) {
  GameSaveData d;
  // With the dictionary gone, the first AddChest has to create it, and the second replaces the
  // entry, so the size stays 1.
  d.Chests.reset();
  d.AddChest("Spawner", {std::vector<std::int32_t>{1}});
  d.AddChest("Spawner", {std::vector<std::int32_t>{2, 3}});
  d.AddFarm("Farm", {4});
  ASSERT_TRUE(d.Chests);
  EXPECT_EQ(d.Chests->size(), 1u);
  EXPECT_EQ(FindEntry(d.Chests, "Spawner")->ActiveChestsIndexes, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(FindEntry(d.Farms, "Farm")->Count, 4);
  // Looking in a missing dictionary gives null, the same answer as for a missing key.
  d.Farms.reset();
  EXPECT_EQ(FindEntry(d.Farms, "Farm"), nullptr);
}

TEST(GameSaveData, CheckEmptyDataFillsOnlyMissingDictionaries) {
  // This case has no ResourceGenerators but two BackPacks, and Patterns is removed on top. The two
  // missing dictionaries become empty ones and the filled one must keep its entries.
  GameSaveData d = test::SaveCase("nulls");
  d.Patterns.reset();
  d.CheckEmptyData();
  EXPECT_TRUE(d.Patterns && d.Patterns->empty());
  EXPECT_TRUE(d.ResourceGenerators && d.ResourceGenerators->empty());
  EXPECT_EQ(d.BackPacks->size(), 2u);
}

TEST(GameSaveData, WhenLevelFinishedForgetsBackpacksZonesAndChestsOnly) {
  GameSaveData d = test::SaveCase("mixed");
  const GameSaveData before = d;
  d.WhenLevelFinished();
  EXPECT_TRUE(d.BackPacks && d.BackPacks->empty());
  EXPECT_TRUE(d.MiningZonesSolid && d.MiningZonesSolid->empty());
  EXPECT_TRUE(d.Chests && d.Chests->empty());
  EXPECT_EQ(d.Patterns, before.Patterns);
  EXPECT_EQ(d.Factories, before.Factories);
  EXPECT_EQ(d.Farms, before.Farms);
  EXPECT_EQ(d.ResourceGenerators, before.ResourceGenerators);
}

TEST(SaveDataCodec, RecordsSurviveTheFileUnchanged) {
  for (const char* name : {"mixed", "nulls", "large"}) {
    GameSaveData d = test::SaveCase(name);
    auto bytes = EncodeSaveData(d);
    GameSaveData back = DecodeSaveData(bytes);
    EXPECT_EQ(back, d) << name;
    // Encoding the decoded record again must give the same bytes, so loading and saving alone does
    // not change a file.
    EXPECT_EQ(EncodeSaveData(back), bytes) << name;
  }
  EXPECT_EQ(DecodeSaveData(EncodeSaveData(GameSaveData{})), GameSaveData{});
}

// Written by the .NET BinaryFormatter (Mono) from the same records: what the game's files look like.
TEST(SaveDataCodec, MatchesFilesTheDotNetSerializerWrote) {
  for (const char* name : {"mixed", "nulls"}) {
    auto dotnet = Fixture(std::string("save_") + name + "_mono.bin");
    ASSERT_FALSE(dotnet.empty()) << name;
    // Both directions are needed: decoding alone would accept a file laid out differently from the
    // one our encoder writes.
    EXPECT_EQ(DecodeSaveData(dotnet), test::SaveCase(name)) << name;
    EXPECT_EQ(EncodeSaveData(test::SaveCase(name)), dotnet) << name;
  }
}

TEST(SaveDataJson, ShowsNullsEntriesInOrderAndEveryMember) {
  auto json = SaveDataToJson(test::SaveCase("nulls"));
  // A missing list or dictionary prints as null and an empty one as [] or {}, so the two states
  // stay apart. Z comes before Y because entries keep their insertion order.
  EXPECT_EQ(json.dump(),
            R"({"Patterns":{"P":{"IsCompleted":true,"Indexes":null}},)"
            R"("Factories":{"F":{"InCounts":null,"OutCounts":[]}},)"
            R"("BackPacks":{"A":{"SavedThings":null},"B":{"SavedThings":[]}},"Farms":{},"ResourceGenerators":null,)"
            R"("MiningZonesSolid":{"Z":{"Indexes":null},"Y":{"Indexes":[]}},)"
            R"("Chests":{"C":{"ActiveChestsIndexes":null},"D":{"ActiveChestsIndexes":[]}}})");
  EXPECT_EQ(SaveDataToJson(test::SaveCase("mixed"))["BackPacks"]["PlayerBpck"]["SavedThings"][2].dump(),
            R"({"ThingName":"Pierre précieuse","Count":1})");
}

// The graph of the "mixed" case, for spoiling one thing at a time.
class SpoiledSave : public ::testing::Test {
 protected:
  // The cast is not checked, so the value must refer to a class object; use As for arrays. A value
  // that holds no object reference makes std::get throw.
  static nrbf::ClassObject& Obj(const nrbf::Value& v) { return static_cast<nrbf::ClassObject&>(*std::get<nrbf::Object*>(v)); }
  template <class T>
  static T& As(const nrbf::Value& v) {
    return static_cast<T&>(*std::get<nrbf::Object*>(v));
  }
  nrbf::ClassObject& Root() { return Obj(graph.root); }
  // Walks from the root to the dictionary in the given member, then to its array of pairs in slot
  // 3. In the pair returned, values[0] is the key and values[1] the record, so Pair(kFarms,
  // 0).values[1] is the first farm.
  nrbf::ClassObject& Pair(int field, int entry) {
    return Obj(As<nrbf::ReferenceArrayObject>(Obj(Root().values[field]).values[3]).items[entry]);
  }
  nrbf::ClassObject& Record(int field, int entry) { return Obj(Pair(field, entry).values[1]); }
  // Objects of one class can share their class info through the pointer. Changing a copy and
  // giving it to one object spoils that object and leaves the rest as they were.
  static std::shared_ptr<nrbf::ClassInfo> Copy(const nrbf::ClassObject& o) {
    return std::make_shared<nrbf::ClassInfo>(*o.info);
  }
  // Takes the damaged graph through bytes and back, so the check covers what a real file would
  // meet. Gives the error text, or "decoded" if nothing was refused.
  std::string DecodeError() {
    try {
      DecodeSaveData(nrbf::Encode(graph));
    } catch (const nrbf::FormatError& e) {
      return e.what();
    }
    return "decoded";
  }

  nrbf::Graph graph = nrbf::Decode(EncodeSaveData(test::SaveCase("mixed")));
};

// These are indexes into the root's values, so they must follow the order of the record's members,
// as seen in the JSON text above.
enum Field { kPatterns, kFactories, kBackPacks, kFarms, kGenerators, kZones, kChests };

TEST_F(SpoiledSave, RecordsThatAreNotTheGamesFailWithTheReason) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* error;
  };
  // The changes refer to the fixture's graph member and not to a copy, so they act on whatever
  // graph is current when they run.
  const std::vector<Case> cases = {
      {"another root class",
       [&] {
         auto info = Copy(Root());
         info->name = "MainGame.Other";
         Root().info = info;
       },
       "MainGame.GameSaveData"},
      {"the records of another library",
       [&] {
         auto info = Copy(Root());
         info->library = "Game, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";
         Root().info = info;
       },
       "expected an object of class MainGame.GameSaveData of library \"Assembly-CSharp, Version=0.0.0.0, "
       "Culture=neutral, PublicKeyToken=null\", found one of library \"Game, Version=1.2.0.0, Culture=neutral, "
       "PublicKeyToken=null\""},
      {"a member of another type",
       [&] {
         auto info = Copy(Record(kPatterns, 0));
         info->members[0].type = nrbf::TypeSpec::Primitive(nrbf::PrimitiveType::Int32);
         Record(kPatterns, 0).info = info;
         // The value has to change along with its declared type, so that the graph can still be
         // encoded and the refusal comes from reading the record.
         Record(kPatterns, 0).values[0] = 1;
       },
       "MainGame.ThingPart.PatternSaveData"},
      {"a null record", [&] { Pair(kFarms, 0).values[1] = nrbf::Null{}; }, "is null"},
      {"a key given twice", [&] { Pair(kPatterns, 1).values[0] = Pair(kPatterns, 0).values[0]; }, "twice"},
      {"a thing without a name",
       [&] { Obj(As<nrbf::ReferenceArrayObject>(Record(kBackPacks, 0).values[0]).items[0]).values[0] = nrbf::Null{}; },
       "has no name"},
      {"a null thing",
       [&] { As<nrbf::ReferenceArrayObject>(Record(kBackPacks, 0).values[0]).items[1] = nrbf::Null{}; },
       "is null"},
  };
  for (const Case& c : cases) {
    // Each case needs an undamaged graph, since the one before has altered it.
    graph = nrbf::Decode(EncodeSaveData(test::SaveCase("mixed")));
    c.spoil();
    std::string error = DecodeError();
    EXPECT_NE(error, "decoded") << c.name;
    // Only a fragment is looked for, so the rest of the message may change, but each kind of
    // damage must still name its own reason.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(SpoiledSave, OneRecordSharedByManyEntriesCannotUnfoldWithoutBound) {
  // A small file whose hundred patterns all name one pattern holding a long list.
  std::vector<std::int32_t> many(100000, 1);
  GameSaveData big;
  // 100000 indexes of 4 bytes are about 400 KB. Unfolded for a hundred patterns they would be 10
  // million indexes, or 40 MB.
  big.AddPattern("Big", {false, many});
  nrbf::Graph g = nrbf::Decode(EncodeSaveData(big));
  auto& dictionary = Obj(Obj(g.root).values[kPatterns]);
  auto& pairs = As<nrbf::ReferenceArrayObject>(dictionary.values[3]);
  // Copies the reference and not the record, so each pair made below points to the same pattern.
  nrbf::Value shared = Obj(pairs.items[0]).values[1];
  auto& more = g.AddReferenceArray(pairs.element, 100);
  for (int i = 0; i < 100; ++i) {
    auto& pair = g.AddClass(Obj(pairs.items[0]).info);
    std::string key = "P";  // appended: g++ 12 sees a false overflow in "P" + std::to_string(i)
    key += std::to_string(i);
    pair.values = {&g.AddString(key), shared};
    more.items[i] = &pair;
  }
  dictionary.values[2] = 197;
  // The new array takes the place of the old one, so the dictionary now lists P0 to P99 and no
  // longer Big.
  dictionary.values[3] = &more;
  auto bytes = nrbf::Encode(g);
  // Proves that the list was written once, since two copies alone would take 800000 bytes. The
  // file is therefore small, and the refusal must come from what it unfolds to.
  EXPECT_LT(bytes.size(), 600000u);
  EXPECT_THROW(DecodeSaveData(bytes), nrbf::FormatError);
}

}  // namespace
}  // namespace by
