#pragma once
// The serialisable forms of .NET's generic List<T> and Dictionary<TKey, TValue>, built as they stand
// after their items were added one by one to a new collection (which fixes List's spare capacity and
// both version counters, and the dictionary's bucket count), and read back from a decoded graph.
//   List:       "_items" (array with spare capacity), "_size", "_version"
//   Dictionary: "Version", "Comparer", "HashSize", and "KeyValuePairs" (KeyValuePair with "key" and
//               "value") unless the dictionary never held an entry
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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

// The classes of List<T> for one element type, made once and shared by every such list.
class ListShape {
 public:
  explicit ListShape(PrimitiveType element);
  PrimitiveType element() const { return element_; }
  const std::shared_ptr<const ClassInfo>& info() const { return info_; }
  // How a member holding such a list is declared.
  TypeSpec type() const { return TypeSpec::SystemClass(info_->name); }

 private:
  PrimitiveType element_;
  std::shared_ptr<const ClassInfo> info_;
};

// The classes of Dictionary<TKey, TValue> for one key and value type (keys are strings or primitives;
// `value` declares the values' type), made once and shared by every such dictionary.
class DictionaryShape {
 public:
  DictionaryShape(TypeSpec key, TypeSpec value);
  const TypeSpec& key() const { return key_; }
  const TypeSpec& value() const { return value_; }
  // The dictionary with no "KeyValuePairs" (it never held an entry) and with them.
  const std::shared_ptr<const ClassInfo>& empty() const { return empty_; }
  const std::shared_ptr<const ClassInfo>& filled() const { return filled_; }
  const std::shared_ptr<const ClassInfo>& pair() const { return pair_; }
  const std::shared_ptr<const ClassInfo>& comparer() const { return comparer_; }
  const TypeSpec& pairs() const { return pairs_; }  // the element type of the pairs array
  TypeSpec type() const { return TypeSpec::SystemClass(empty_->name); }

 private:
  TypeSpec key_;
  TypeSpec value_;
  std::shared_ptr<const ClassInfo> empty_;
  std::shared_ptr<const ClassInfo> filled_;
  std::shared_ptr<const ClassInfo> pair_;
  std::shared_ptr<const ClassInfo> comparer_;
  TypeSpec pairs_;
};

// Builds collections into one graph, sharing what .NET shares: the empty array of every new List<T>
// and the default comparer of each key type.
class CollectionWriter {
 public:
  explicit CollectionWriter(Graph& graph) : graph_(graph) {}

  ClassObject& List(const ListShape& shape, std::span<const std::int32_t> items);
  ClassObject& Dictionary(const DictionaryShape& shape, std::span<const DictionaryEntry> entries);

 private:
  Graph& graph_;
  std::map<PrimitiveType, PrimitiveArrayObject*> emptyArrays_;
  std::map<std::string, ClassObject*, std::less<>> comparers_;  // by class name
};

// Null gives nullopt. Fails unless the value is such a collection of exactly these types.
std::optional<std::vector<std::int32_t>> ReadList(const Value& v, const ListShape& shape, ReadBudget& budget);
// Entries in the stream's order; keys are never null. Duplicate keys are left to the caller.
std::optional<std::vector<DictionaryEntry>> ReadDictionary(const Value& v, const DictionaryShape& shape,
                                                           ReadBudget& budget);

}  // namespace by::nrbf
