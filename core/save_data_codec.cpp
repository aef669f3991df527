/*
 * Converts GameSaveData to and from NRBF, the binary serialization format of .NET. Schema
 * describes the classes of the file; GraphWriter builds an object graph from the save record, and
 * GraphReader reads a decoded graph back against the same schema. Values are matched to members by
 * position, so the member lists in Schema, the value lists in the writer and the indexes in the
 * reader must keep one order. An unset optional is written as null and read back as unset, which
 * keeps it distinct from an empty collection.
 */
#include "core/save_data_codec.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/storage/nrbf/collections.h"
#include "platform/storage/nrbf/decoder.h"
#include "platform/storage/nrbf/encoder.h"
#include "platform/storage/nrbf/graph_reader.h"

namespace by {
namespace {

using nrbf::ClassInfo;
using nrbf::ClassObject;
using nrbf::PrimitiveType;
using nrbf::TypeSpec;
using nrbf::Value;

TypeSpec Int32Type() { return TypeSpec::Primitive(PrimitiveType::Int32); }
TypeSpec RecordType(const std::string& className) { return TypeSpec::Class(className, kSaveLibrary); }

// The class description is shared and constant, so the objects of one class and the decoder's list
// can all point to the same one.
std::shared_ptr<const ClassInfo> Record(std::string name, std::vector<nrbf::Member> members) {
  return std::make_shared<const ClassInfo>(ClassInfo{std::move(name), kSaveLibrary, std::move(members), false});
}

// A dictionary from texts to records of one class.
nrbf::DictionaryShape RecordsByName(const ClassInfo& record) {
  return nrbf::DictionaryShape(TypeSpec::String(), RecordType(record.name));
}

// Members are initialised in the order they are declared, and later ones use earlier ones: the
// records come before the dictionaries built on them, game comes after those dictionaries, and
// known is last. Moving a member above something it uses would read an unconstructed object.
struct Schema {
  nrbf::ListShape intList{PrimitiveType::Int32};
  std::shared_ptr<const ClassInfo> pattern = Record("MainGame.ThingPart.PatternSaveData", {
      {"IsCompleted", TypeSpec::Primitive(PrimitiveType::Boolean)}, {"Indexes", intList.type()}});
  std::shared_ptr<const ClassInfo> factory = Record("MainGame.Factories.FactorySaveData", {
      {"InCounts", TypeSpec::PrimitiveArray(PrimitiveType::Int32)},
      {"OutCounts", TypeSpec::PrimitiveArray(PrimitiveType::Int32)}});
  std::shared_ptr<const ClassInfo> thingsInfo = Record("MainGame.BackPackSaveData+ThingsInfo", {
      {"ThingName", TypeSpec::String()}, {"Count", Int32Type()}});
  // An array type is named by adding [] to its element class, here
  // MainGame.BackPackSaveData+ThingsInfo[].
  std::shared_ptr<const ClassInfo> backPack = Record("MainGame.BackPackSaveData", {
      {"SavedThings", RecordType(thingsInfo->name + "[]")}});
  // One record class serves two maps, Farms and ResourceGenerators, which therefore share the
  // itemsCounts shape too.
  std::shared_ptr<const ClassInfo> itemsCount = Record("MainGame.ItemsCountSaveData", {{"Count", Int32Type()}});
  std::shared_ptr<const ClassInfo> miningZone = Record("MainGame.MiningZoneSolidSaveData", {
      {"Indexes", TypeSpec::PrimitiveArray(PrimitiveType::Byte)}});
  std::shared_ptr<const ClassInfo> chest = Record("MainGame.Chests.ChestSaveData", {
      {"ActiveChestsIndexes", intList.type()}});
  nrbf::DictionaryShape patterns = RecordsByName(*pattern);
  nrbf::DictionaryShape factories = RecordsByName(*factory);
  nrbf::DictionaryShape backPacks = RecordsByName(*backPack);
  nrbf::DictionaryShape itemsCounts = RecordsByName(*itemsCount);
  nrbf::DictionaryShape miningZones = RecordsByName(*miningZone);
  nrbf::DictionaryShape chests = RecordsByName(*chest);
  TypeSpec thingsInfoType = RecordType(thingsInfo->name);
  // The order of these seven members is also the order of root.values in GraphWriter::Build and of
  // indexes 0 to 6 in GraphReader::Read.
  std::shared_ptr<const ClassInfo> game = Record("MainGame.GameSaveData", {
      {"Patterns", patterns.type()},
      {"Factories", factories.type()},
      {"BackPacks", backPacks.type()},
      {"Farms", itemsCounts.type()},
      {"ResourceGenerators", itemsCounts.type()},
      {"MiningZonesSolid", miningZones.type()},
      {"Chests", chests.type()}});
  // Every class of the file, for the decoder to share.
  std::vector<std::shared_ptr<const ClassInfo>> known = Known();

 private:
  // Runs while known is being initialised, so it may use only the members declared above known. It
  // lists nine classes and then four for each of the six dictionary shapes, 33 entries in all.
  std::vector<std::shared_ptr<const ClassInfo>> Known() const {
    std::vector<std::shared_ptr<const ClassInfo>> all = {game, pattern, factory, thingsInfo, backPack, itemsCount,
                                                         miningZone, chest, intList.info()};
    for (const nrbf::DictionaryShape* d : {&patterns, &factories, &backPacks, &itemsCounts, &miningZones, &chests})
      all.insert(all.end(), {d->empty(), d->filled(), d->pair(), d->comparer()});
    return all;
  }
};

const Schema& S() {
  // Built on first use and shared by the writer, the reader and the decoder, so they cannot
  // disagree about the layout.
  static const Schema schema;
  return schema;
}

// Good for a single Build, which moves the graph out of the writer; the strings and collections it
// remembers belong to that graph.
class GraphWriter {
 public:
  nrbf::Graph Build(const GameSaveData& d) {
    // This reference is held while the rest of the graph is added, so the graph must not move its
    // objects as it grows.
    ClassObject& root = graph_.AddClass(S().game);
    root.values = {Map(d.Patterns, S().patterns, &GraphWriter::Pattern),
                   Map(d.Factories, S().factories, &GraphWriter::Factory),
                   Map(d.BackPacks, S().backPacks, &GraphWriter::BackPack),
                   Map(d.Farms, S().itemsCounts, &GraphWriter::ItemsCount),
                   Map(d.ResourceGenerators, S().itemsCounts, &GraphWriter::ItemsCount),
                   Map(d.MiningZonesSolid, S().miningZones, &GraphWriter::MiningZone),
                   Map(d.Chests, S().chests, &GraphWriter::Chest)};
    graph_.root = &root;
    return std::move(graph_);
  }

 private:
  template <class T>
  using RecordWriter = ClassObject& (GraphWriter::*)(const T&);

  // Turns one optional map into a dictionary object, writing each record with the given member
  // function and keeping the map's iteration order. An empty map still becomes a dictionary, with
  // no entries.
  template <class T>
  Value Map(const std::optional<SaveMap<T>>& map, const nrbf::DictionaryShape& shape, RecordWriter<T> write) {
    if (!map) return nrbf::Null{};
    std::vector<nrbf::DictionaryEntry> entries;
    entries.reserve(map->size());
    for (const auto& [key, record] : *map) entries.push_back({Text(key), &(this->*write)(record)});
    return &collections_.Dictionary(shape, entries);
  }

  // The values are evaluated before the call, so the strings and arrays a record refers to enter
  // the graph ahead of the record itself. Their order must be that of the members in the record's
  // schema.
  ClassObject& Object(const std::shared_ptr<const ClassInfo>& info, std::initializer_list<Value> values) {
    ClassObject& o = graph_.AddClass(info);
    o.values = values;
    return o;
  }

  ClassObject& Pattern(const PatternSaveData& p) { return Object(S().pattern, {p.IsCompleted, IntList(p.Indexes)}); }
  ClassObject& Factory(const FactorySaveData& f) {
    return Object(S().factory, {IntArray(f.InCounts), IntArray(f.OutCounts)});
  }
  ClassObject& ItemsCount(const ItemsCountSaveData& c) { return Object(S().itemsCount, {c.Count}); }
  ClassObject& Chest(const ChestSaveData& c) { return Object(S().chest, {IntList(c.ActiveChestsIndexes)}); }

  ClassObject& MiningZone(const MiningZoneSolidSaveData& z) {
    if (!z.Indexes) return Object(S().miningZone, {nrbf::Null{}});
    // The array gets its full length first because the copy writes into existing elements. The
    // indexes are bytes here, unlike the int32 values that IntArray can hand over directly.
    auto& columns = graph_.AddPrimitiveArray(PrimitiveType::Byte, {}, z.Indexes->size());
    std::copy(z.Indexes->begin(), z.Indexes->end(), columns.items.begin());
    return Object(S().miningZone, {&columns});
  }

  ClassObject& BackPack(const BackPackSaveData& b) {
    if (!b.SavedThings) return Object(S().backPack, {nrbf::Null{}});
    // The slots are filled by index, which keeps the carried things in their saved order.
    auto& things = graph_.AddReferenceArray(S().thingsInfoType, b.SavedThings->size());
    for (std::size_t i = 0; i < b.SavedThings->size(); ++i) {
      const auto& t = (*b.SavedThings)[i];
      things.items[i] = &Object(S().thingsInfo, {Text(t.ThingName), t.Count});
    }
    return Object(S().backPack, {&things});
  }

  // Writes a list object, while IntArray writes a bare array. The schema fixes which one a member
  // takes: a pattern's Indexes is a list, a factory's InCounts an array.
  Value IntList(const std::optional<std::vector<std::int32_t>>& items) {
    if (!items) return nrbf::Null{};
    return &collections_.List(S().intList, *items);
  }

  Value IntArray(const std::optional<std::vector<std::int32_t>>& items) {
    if (!items) return nrbf::Null{};
    return &graph_.AddPrimitiveArray(PrimitiveType::Int32, *items);
  }

  // Equal texts share one string object: a name that is a key in both Patterns and Farms is added
  // once, and its second use refers to the first.
  Value Text(const std::string& text) {
    auto [it, isNew] = strings_.try_emplace(text, nullptr);
    if (isNew) it->second = &graph_.AddString(text);
    return it->second;
  }

  nrbf::Graph graph_;
  // Built on graph_, so it has to be declared after it.
  nrbf::CollectionWriter collections_{graph_};
  std::unordered_map<std::string, nrbf::StringObject*> strings_;
};

class GraphReader {
 public:
  // The budget is kept by reference and must outlive the reader.
  explicit GraphReader(nrbf::ReadBudget& budget) : budget_(budget) {}

  GameSaveData Read(const nrbf::Graph& graph) {
    const ClassObject& root = nrbf::AsNonNullClass(graph.root, *S().game);
    GameSaveData d;
    // The indexes follow the member order of S().game; a member moved there has to be moved here
    // and in Build.
    d.Patterns = Map(root.values[0], S().patterns, *S().pattern, &GraphReader::Pattern);
    d.Factories = Map(root.values[1], S().factories, *S().factory, &GraphReader::Factory);
    d.BackPacks = Map(root.values[2], S().backPacks, *S().backPack, &GraphReader::BackPack);
    d.Farms = Map(root.values[3], S().itemsCounts, *S().itemsCount, &GraphReader::ItemsCount);
    d.ResourceGenerators = Map(root.values[4], S().itemsCounts, *S().itemsCount, &GraphReader::ItemsCount);
    d.MiningZonesSolid = Map(root.values[5], S().miningZones, *S().miningZone, &GraphReader::MiningZone);
    d.Chests = Map(root.values[6], S().chests, *S().chest, &GraphReader::Chest);
    return d;
  }

 private:
  template <class T>
  using RecordReader = T (GraphReader::*)(const ClassObject&);

  // The counterpart of the writer's Map: null gives an unset optional, and a dictionary without
  // entries gives an empty map.
  template <class T>
  std::optional<SaveMap<T>> Map(const Value& v, const nrbf::DictionaryShape& shape, const ClassInfo& valueClass,
                                RecordReader<T> read) {
    auto entries = nrbf::ReadDictionary(v, shape, budget_);
    if (!entries) return std::nullopt;
    SaveMap<T> map;
    map.Reserve(entries->size());
    for (const nrbf::DictionaryEntry& e : *entries) {
      T record = (this->*read)(nrbf::AsNonNullClass(e.value, valueClass));
      // A repeated key ends the decoding with an error, so neither of the two records silently
      // replaces the other.
      if (!map.Insert(*nrbf::AsString(e.key, budget_), std::move(record)))
        throw nrbf::FormatError("a dictionary holds the key \"" + *nrbf::AsString(e.key, budget_) + "\" twice");
    }
    return map;
  }

  PatternSaveData Pattern(const ClassObject& o) {
    return {nrbf::AsBool(o.values[0]), nrbf::ReadList(o.values[1], S().intList, budget_)};
  }
  FactorySaveData Factory(const ClassObject& o) {
    return {nrbf::AsPrimitiveArray(o.values[0], PrimitiveType::Int32, budget_),
            nrbf::AsPrimitiveArray(o.values[1], PrimitiveType::Int32, budget_)};
  }
  ItemsCountSaveData ItemsCount(const ClassObject& o) { return {nrbf::AsInt32(o.values[0])}; }
  ChestSaveData Chest(const ClassObject& o) { return {nrbf::ReadList(o.values[0], S().intList, budget_)}; }

  MiningZoneSolidSaveData MiningZone(const ClassObject& o) {
    auto items = nrbf::AsPrimitiveArray(o.values[0], PrimitiveType::Byte, budget_);
    if (!items) return {std::nullopt};
    // Converts the elements back to single bytes, the reverse of the copy in the writer's
    // MiningZone.
    return {std::vector<std::uint8_t>(items->begin(), items->end())};
  }

  BackPackSaveData BackPack(const ClassObject& o) {
    auto* array = nrbf::AsReferenceArray(o.values[0], S().thingsInfoType, budget_);
    if (!array) return {std::nullopt};
    std::vector<BackPackSaveData::ThingsInfo> things;
    things.reserve(array->items.size());
    for (const Value& item : array->items) {
      const ClassObject& t = nrbf::AsNonNullClass(item, *S().thingsInfo);
      auto name = nrbf::AsString(t.values[0], budget_);
      // A backpack may lack its whole array, but a thing inside the array must have a name,
      // because ThingName has no unset state.
      if (!name) throw nrbf::FormatError("a carried thing has no name");
      things.push_back({std::move(*name), nrbf::AsInt32(t.values[1])});
    }
    return {std::move(things)};
  }

  nrbf::ReadBudget& budget_;
};

}  // namespace

std::vector<std::uint8_t> EncodeSaveData(const GameSaveData& data) { return nrbf::Encode(GraphWriter().Build(data)); }

// Nothing is caught here: a FormatError thrown while reading reaches the caller, who then gets no
// partly filled record.
GameSaveData DecodeSaveData(std::span<const std::uint8_t> bytes) {
  nrbf::Graph graph = nrbf::Decode(bytes, S().known);
  // One budget, made from the length of the input, is passed to the dictionary, list, array and
  // string reads, so they all draw on the same allowance.
  nrbf::ReadBudget budget(bytes.size());
  return GraphReader(budget).Read(graph);
}

}  // namespace by
