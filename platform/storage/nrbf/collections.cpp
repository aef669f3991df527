/*
 * Builds .NET lists and dictionaries as graph objects and reads them back. A shape works out the
 * class names and member layouts once; CollectionWriter fills objects laid out by it, and the two
 * read functions check decoded objects against the same shape. Empty arrays and comparers are
 * remembered per writer, so collections share them only when they are built through the same
 * CollectionWriter. Spare capacity, versions and bucket counts are not passed in but derived from
 * the number of items.
 */
#include "platform/storage/nrbf/collections.h"

#include <array>
#include <memory>
#include <string_view>

namespace by::nrbf {
namespace {

// Bucket counts a .NET Dictionary goes through while entries are added one by one.
constexpr std::array<std::int32_t, 22> kHashSizes = {
    3,     7,      17,     37,     89,     197,     431,     919,     1931,    4049,     8419,
    17519, 36353, 75431, 156437, 324449, 672827, 1395263, 2893249, 5999471, 11998949, 23997907};

// Picks the smallest listed size that holds the entries: 3 entries give 3, 4 give 7 and 18 give
// 37. Anything above the last size throws.
std::int32_t HashSizeFor(std::size_t count) {
  if (count == 0) return 0;
  for (std::int32_t size : kHashSizes)
    if (count <= static_cast<std::size_t>(size)) return size;
  throw EncodeError("a dictionary has more entries than a save can hold");
}

// Capacity of a List<T> grown by Add from empty: 4, then doubled.
std::size_t ListCapacityFor(std::size_t count) {
  if (count == 0) return 0;
  // For 5 items the capacity goes from 4 to 8, which leaves 3 spare slots.
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

std::string PrimitiveTypeName(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Int32: break;
  }
  return "System.Int32";
}

std::string ComparerClassName(const TypeSpec& key) {
  return "System.Collections.Generic.GenericEqualityComparer`1[[" + QualifiedTypeName(key) + "]]";
}

// Each argument has its own brackets because a qualified name contains commas itself, which would
// otherwise run into the comma between key and value.
std::string PairClassName(const TypeSpec& key, const TypeSpec& value) {
  return "System.Collections.Generic.KeyValuePair`2[[" + QualifiedTypeName(key) + "],[" + QualifiedTypeName(value) +
         "]]";
}

// The library stays empty, as the decoder leaves it for a system class record.
std::shared_ptr<const ClassInfo> SystemClassInfo(std::string name, std::vector<Member> members, bool valueType = false) {
  return std::make_shared<const ClassInfo>(ClassInfo{std::move(name), "", std::move(members), valueType});
}

void CheckKeyType(const TypeSpec& key) {
  if (key.kind != BinaryType::String && key.kind != BinaryType::Primitive)
    throw EncodeError("dictionary keys must be strings or primitives");
}

}  // namespace

namespace {

// Reserved up front: GCC 12 misreads the appends to a short string as out of bounds (-Warray-bounds).
std::string Qualified(std::string_view name, std::string_view library) {
  std::string s;
  s.reserve(name.size() + 2 + library.size());
  s.append(name).append(", ").append(library);
  return s;
}

}  // namespace

// Class alone brings its own library; the other kinds are qualified with the system library. A
// className that is itself generic already holds its arguments in qualified form, so nothing
// recurses here.
std::string QualifiedTypeName(const TypeSpec& t) {
  switch (t.kind) {
    case BinaryType::Primitive: return Qualified(PrimitiveTypeName(t.primitive), kSystemLibrary);
    case BinaryType::String: return Qualified("System.String", kSystemLibrary);
    case BinaryType::Class: return Qualified(t.className, t.library);
    case BinaryType::SystemClass: return Qualified(t.className, kSystemLibrary);
    case BinaryType::PrimitiveArray: return Qualified(PrimitiveTypeName(t.primitive) + "[]", kSystemLibrary);
    case BinaryType::StringArray: return Qualified("System.String[]", kSystemLibrary);
    case BinaryType::ObjectArray: return Qualified("System.Object[]", kSystemLibrary);
    case BinaryType::Object: break;
  }
  return Qualified("System.Object", kSystemLibrary);
}

std::string ListClassName(PrimitiveType element) {
  return "System.Collections.Generic.List`1[[" + QualifiedTypeName(TypeSpec::Primitive(element)) + "]]";
}

std::string DictionaryClassName(const TypeSpec& key, const TypeSpec& value) {
  return "System.Collections.Generic.Dictionary`2[[" + QualifiedTypeName(key) + "],[" + QualifiedTypeName(value) + "]]";
}

ListShape::ListShape(PrimitiveType element)
    : element_(element),
      info_(SystemClassInfo(ListClassName(element), {{"_items", TypeSpec::PrimitiveArray(element)},
                                                     {"_size", TypeSpec::Primitive(PrimitiveType::Int32)},
                                                     {"_version", TypeSpec::Primitive(PrimitiveType::Int32)}})) {}

DictionaryShape::DictionaryShape(TypeSpec key, TypeSpec value) : key_(std::move(key)), value_(std::move(value)) {
  // Tests the member, since the parameter has been moved from by now.
  CheckKeyType(key_);
  std::vector<Member> members = {{"Version", TypeSpec::Primitive(PrimitiveType::Int32)},
                                 {"Comparer", TypeSpec::SystemClass(ComparerClassName(key_))},
                                 {"HashSize", TypeSpec::Primitive(PrimitiveType::Int32)}};
  // Copies the members, because the filled form below extends the same list.
  empty_ = SystemClassInfo(DictionaryClassName(key_, value_), members);
  // Marked as a value type to match the decoder, which sets that flag for classes defined under a
  // negative id.
  pair_ = SystemClassInfo(PairClassName(key_, value_), {{"key", key_}, {"value", value_}}, true);
  pairs_ = TypeSpec::SystemClass(pair_->name);
  // Added last, so the first three values keep the same indexes in both forms. The member is
  // declared as the array type, while pairs_ names its element.
  members.push_back({"KeyValuePairs", TypeSpec::SystemClass(pair_->name + "[]")});
  filled_ = SystemClassInfo(empty_->name, std::move(members));
  comparer_ = SystemClassInfo(ComparerClassName(key_), {});
}

ClassObject& CollectionWriter::List(const ListShape& shape, std::span<const std::int32_t> items) {
  PrimitiveArrayObject* array;
  if (items.empty()) {
    // A reference into the map: the first empty list of an element type stores its array here, and
    // later ones find it.
    auto& shared = emptyArrays_[shape.element()];
    if (!shared) shared = &graph_.AddPrimitiveArray(shape.element(), {});
    array = shared;
  } else {
    array = &graph_.AddPrimitiveArray(shape.element(), items, ListCapacityFor(items.size()) - items.size());
  }
  ClassObject& list = graph_.AddClass(shape.info());
  auto count = static_cast<std::int32_t>(items.size());
  // The count serves as both size and version, since each Add raises the version by one. Five
  // items give an array with room for 8, size 5 and version 5.
  list.values = {array, count, count};
  return list;
}

ClassObject& CollectionWriter::Dictionary(const DictionaryShape& shape, std::span<const DictionaryEntry> entries) {
  // Looked up by class name, so separate shapes with the same key type still share one comparer.
  // An empty dictionary refers to it as well.
  auto known = comparers_.find(shape.comparer()->name);
  if (known == comparers_.end())
    known = comparers_.emplace(shape.comparer()->name, &graph_.AddClass(shape.comparer())).first;
  bool withPairs = !entries.empty();
  ClassObject& dictionary = graph_.AddClass(withPairs ? shape.filled() : shape.empty());
  auto count = static_cast<std::int32_t>(entries.size());
  // The version equals the entry count, one step for each entry added.
  dictionary.values[0] = count;
  dictionary.values[1] = known->second;
  dictionary.values[2] = HashSizeFor(entries.size());
  if (!withPairs) return dictionary;
  ReferenceArrayObject& pairs = graph_.AddReferenceArray(shape.pairs(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The pairs array is filled while further objects join the graph, so this relies on the graph
    // keeping its objects at fixed addresses.
    ClassObject& pair = graph_.AddClass(shape.pair());
    pair.values[0] = entries[i].key;
    pair.values[1] = entries[i].value;
    pairs.items[i] = &pair;
  }
  dictionary.values[3] = &pairs;
  return dictionary;
}

std::optional<std::vector<std::int32_t>> ReadList(const Value& v, const ListShape& shape, ReadBudget& budget) {
  const ClassObject* list = AsClass(v, *shape.info());
  if (!list) return std::nullopt;
  auto items = AsPrimitiveArray(list->values[0], shape.element(), budget);
  if (!items) throw FormatError("a list has no items array");
  std::int32_t size = AsInt32(list->values[1]);
  // Must come before the resize, which would turn a negative size into a huge one and pad an
  // oversized one with zeros.
  if (size < 0 || static_cast<std::size_t>(size) > items->size()) throw FormatError("a list's size exceeds its items");
  // Drops the spare capacity: 8 stored items with size 5 give back the first 5.
  items->resize(static_cast<std::size_t>(size));
  return items;
}

std::optional<std::vector<DictionaryEntry>> ReadDictionary(const Value& v, const DictionaryShape& shape,
                                                           ReadBudget& budget) {
  if (std::holds_alternative<Null>(v)) return std::nullopt;
  auto* object = std::get_if<Object*>(&v);
  // The number of values tells the two forms apart: four means that KeyValuePairs is present. A
  // value that is no class object is held against the empty form, so the type check below rejects
  // it.
  bool withPairs = object && (*object)->kind() == ObjectKind::Class &&
                   static_cast<const ClassObject*>(*object)->values.size() == 4;
  const ClassObject& dictionary = AsNonNullClass(v, withPairs ? *shape.filled() : *shape.empty());
  // Called for its check alone: the comparer must be the default one for the key type.
  AsNonNullClass(dictionary.values[1], *shape.comparer());
  std::int32_t hashSize = AsInt32(dictionary.values[2]);
  std::vector<DictionaryEntry> entries;
  // An empty vector, unlike the nullopt that stands for a null dictionary.
  if (!withPairs) return entries;
  auto* pairs = AsReferenceArray(dictionary.values[3], shape.pairs(), budget);
  if (!pairs) throw FormatError("a dictionary's entries are null");
  // The bucket count is tested for plausibility and then dropped; it need not be the one
  // HashSizeFor would choose. A filled form with no pairs passes with any count.
  if (hashSize <= 0 && !pairs->items.empty()) throw FormatError("a dictionary has entries but no buckets");
  entries.reserve(pairs->items.size());
  for (const Value& item : pairs->items) {
    const ClassObject& pair = AsNonNullClass(item, *shape.pair());
    // Just the key is tested; a null value is passed on to the caller.
    if (std::holds_alternative<Null>(pair.values[0])) throw FormatError("a dictionary key is null");
    entries.push_back({pair.values[0], pair.values[1]});
  }
  return entries;
}

}  // namespace by::nrbf
