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

std::int32_t HashSizeFor(std::size_t count) {
  if (count == 0) return 0;
  for (std::int32_t size : kHashSizes)
    if (count <= static_cast<std::size_t>(size)) return size;
  throw EncodeError("a dictionary has more entries than a save can hold");
}

// Capacity of a List<T> grown by Add from empty: 4, then doubled.
std::size_t ListCapacityFor(std::size_t count) {
  if (count == 0) return 0;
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

std::string PairClassName(const TypeSpec& key, const TypeSpec& value) {
  return "System.Collections.Generic.KeyValuePair`2[[" + QualifiedTypeName(key) + "],[" + QualifiedTypeName(value) +
         "]]";
}

std::shared_ptr<const ClassInfo> SystemClassInfo(std::string name, std::vector<Member> members, bool valueType = false) {
  return std::make_shared<const ClassInfo>(ClassInfo{std::move(name), "", std::move(members), valueType});
}

ClassInfo ListInfo(PrimitiveType element) {
  return {ListClassName(element),
          "",
          {{"_items", TypeSpec::PrimitiveArray(element)},
           {"_size", TypeSpec::Primitive(PrimitiveType::Int32)},
           {"_version", TypeSpec::Primitive(PrimitiveType::Int32)}},
          false};
}

ClassInfo DictionaryInfo(const TypeSpec& key, const TypeSpec& value, bool withPairs) {
  ClassInfo info{DictionaryClassName(key, value),
                 "",
                 {{"Version", TypeSpec::Primitive(PrimitiveType::Int32)},
                  {"Comparer", TypeSpec::SystemClass(ComparerClassName(key))},
                  {"HashSize", TypeSpec::Primitive(PrimitiveType::Int32)}},
                 false};
  if (withPairs) info.members.push_back({"KeyValuePairs", TypeSpec::SystemClass(PairClassName(key, value) + "[]")});
  return info;
}

ClassInfo PairInfo(const TypeSpec& key, const TypeSpec& value) {
  return {PairClassName(key, value), "", {{"key", key}, {"value", value}}, true};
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

ClassObject& CollectionWriter::List(PrimitiveType element, std::span<const std::int32_t> items) {
  PrimitiveArrayObject* array;
  if (items.empty()) {
    auto& shared = emptyArrays_[element];
    if (!shared) shared = &graph_.AddPrimitiveArray(element, {});
    array = shared;
  } else {
    std::vector<std::int32_t> withSpare(items.begin(), items.end());
    withSpare.resize(ListCapacityFor(items.size()));
    array = &graph_.AddPrimitiveArray(element, std::move(withSpare));
  }
  ClassObject& list = graph_.AddClass(std::make_shared<const ClassInfo>(ListInfo(element)));
  auto count = static_cast<std::int32_t>(items.size());
  list.values = {array, count, count};
  return list;
}

ClassObject& CollectionWriter::Dictionary(const TypeSpec& key, const TypeSpec& value,
                                          std::span<const DictionaryEntry> entries) {
  CheckKeyType(key);
  ClassObject*& comparer = comparers_[ComparerClassName(key)];
  if (!comparer) comparer = &graph_.AddClass(SystemClassInfo(ComparerClassName(key), {}));
  bool withPairs = !entries.empty();
  ClassObject& dictionary = graph_.AddClass(std::make_shared<const ClassInfo>(DictionaryInfo(key, value, withPairs)));
  auto count = static_cast<std::int32_t>(entries.size());
  dictionary.values = {count, comparer, HashSizeFor(entries.size())};
  if (!withPairs) return dictionary;
  auto pairInfo = std::make_shared<const ClassInfo>(PairInfo(key, value));
  ReferenceArrayObject& pairs = graph_.AddReferenceArray(TypeSpec::SystemClass(pairInfo->name), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ClassObject& pair = graph_.AddClass(pairInfo);
    pair.values = {entries[i].key, entries[i].value};
    pairs.items[i] = &pair;
  }
  dictionary.values.push_back(&pairs);
  return dictionary;
}

std::optional<std::vector<std::int32_t>> ReadList(const Value& v, PrimitiveType element, ReadBudget& budget) {
  const ClassObject* list = AsClass(v, ListInfo(element));
  if (!list) return std::nullopt;
  auto items = AsPrimitiveArray(list->values[0], element, budget);
  if (!items) throw FormatError("a list has no items array");
  std::int32_t size = AsInt32(list->values[1]);
  if (size < 0 || static_cast<std::size_t>(size) > items->size()) throw FormatError("a list's size exceeds its items");
  items->resize(static_cast<std::size_t>(size));
  return items;
}

std::optional<std::vector<DictionaryEntry>> ReadDictionary(const Value& v, const TypeSpec& key, const TypeSpec& value,
                                                           ReadBudget& budget) {
  if (std::holds_alternative<Null>(v)) return std::nullopt;
  auto* object = std::get_if<Object*>(&v);
  bool withPairs = object && (*object)->kind() == ObjectKind::Class &&
                   static_cast<const ClassObject*>(*object)->values.size() == 4;
  const ClassObject& dictionary = AsNonNullClass(v, DictionaryInfo(key, value, withPairs));
  AsNonNullClass(dictionary.values[1], *SystemClassInfo(ComparerClassName(key), {}));
  std::int32_t hashSize = AsInt32(dictionary.values[2]);
  std::vector<DictionaryEntry> entries;
  if (!withPairs) return entries;
  ClassInfo pairInfo = PairInfo(key, value);
  auto* pairs = AsReferenceArray(dictionary.values[3], TypeSpec::SystemClass(pairInfo.name), budget);
  if (!pairs) throw FormatError("a dictionary's entries are null");
  if (hashSize <= 0 && !pairs->items.empty()) throw FormatError("a dictionary has entries but no buckets");
  entries.reserve(pairs->items.size());
  for (const Value& item : pairs->items) {
    const ClassObject& pair = AsNonNullClass(item, pairInfo);
    if (std::holds_alternative<Null>(pair.values[0])) throw FormatError("a dictionary key is null");
    entries.push_back({pair.values[0], pair.values[1]});
  }
  return entries;
}

}  // namespace by::nrbf
