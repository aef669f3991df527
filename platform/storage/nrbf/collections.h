#pragma once
// The serialisable forms of .NET's generic List<T> and Dictionary<TKey, TValue>, built as they stand
// after their items were added one by one to a new collection (which fixes List's spare capacity and
// both version counters, and the dictionary's bucket count), and read back from a decoded graph.
//   List:       "_items" (array with spare capacity), "_size", "_version"
//   Dictionary: "Version", "Comparer", "HashSize", and "KeyValuePairs" (KeyValuePair with "key" and
//               "value") unless the dictionary never held an entry
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/nrbf/graph.h"
#include "platform/storage/nrbf/graph_reader.h"

namespace by::nrbf {

inline constexpr const char* kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A type as a generic argument: "System.Int32, mscorlib, ...", "MainGame.X, <library>".
std::string QualifiedTypeName(const TypeSpec& t);
std::string ListClassName(PrimitiveType element);
std::string DictionaryClassName(const TypeSpec& key, const TypeSpec& value);

struct DictionaryEntry {
  Value key;
  Value value;
};

// Builds collections into one graph, sharing what .NET shares: the empty array of every new List<T>
// and the default comparer of each key type.
class CollectionWriter {
 public:
  explicit CollectionWriter(Graph& graph) : graph_(graph) {}

  ClassObject& List(PrimitiveType element, std::span<const std::int32_t> items);
  // Keys are strings or primitives; `value` declares the values' type.
  ClassObject& Dictionary(const TypeSpec& key, const TypeSpec& value, std::span<const DictionaryEntry> entries);

 private:
  Graph& graph_;
  std::map<PrimitiveType, PrimitiveArrayObject*> emptyArrays_;
  std::map<std::string, ClassObject*> comparers_;
};

// Null gives nullopt. Fails unless the value is such a collection of exactly these types.
std::optional<std::vector<std::int32_t>> ReadList(const Value& v, PrimitiveType element, ReadBudget& budget);
// Entries in the stream's order; keys are never null. Duplicate keys are left to the caller.
std::optional<std::vector<DictionaryEntry>> ReadDictionary(const Value& v, const TypeSpec& key, const TypeSpec& value,
                                                           ReadBudget& budget);

}  // namespace by::nrbf
