#pragma once
// The object graph of an MS-NRBF stream (the .NET binary serialisation format): classes described by
// library, full name and typed members; strings; arrays of primitives and of references; null. The graph
// owns its objects; values point at them, so an object may be shared and graphs may have cycles.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/nrbf/arena.h"

namespace by::nrbf {

// A stream that is not one we can read: the message says what and where.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A graph that cannot be written as it stands (a value that does not fit its member's type).
struct EncodeError : std::logic_error {
  using std::logic_error::logic_error;
};

// The primitive types our records use, with their codes in the format.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Byte = 2, Int32 = 8 };

// How a member or an array element is declared, with its codes in the format.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

struct TypeSpec {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string className;                            // SystemClass and Class
  std::string library;                              // Class

  static TypeSpec Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static TypeSpec PrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
  static TypeSpec String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static TypeSpec Object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
  static TypeSpec SystemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
  }
  static TypeSpec Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  bool operator==(const TypeSpec&) const = default;
};

struct Member {
  std::string name;
  TypeSpec type;
  bool operator==(const Member&) const = default;
};

struct ClassInfo {
  std::string name;     // full class name, nested classes after '+'
  std::string library;  // empty: the system library, whose classes carry no library record
  std::vector<Member> members;
  bool valueType = false;  // a structure: written in place wherever it is used, never referenced
  bool operator==(const ClassInfo&) const = default;
};

class Object;
struct Null {
  bool operator==(const Null&) const = default;
};
// A member's or element's value: null, a primitive, or an object of the graph (never a null pointer).
using Value = std::variant<Null, bool, std::uint8_t, std::int32_t, Object*>;

enum class ObjectKind { String, Class, PrimitiveArray, ReferenceArray };

class Graph;

// Objects are made by their graph, which numbers them in the order they were added.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ObjectKind kind() const { return kind_; }
  std::size_t index() const { return index_; }

 protected:
  explicit Object(ObjectKind kind) : kind_(kind) {}
  ~Object() = default;

 private:
  friend class Graph;
  ObjectKind kind_;
  std::size_t index_ = 0;
};

// An object's texts and items live in its graph's memory, which goes in one piece with the graph.
using Memory = pmr::memory_resource*;

struct StringObject : Object {
  StringObject(std::string_view t, Memory m) : Object(ObjectKind::String), text(t, m) {}
  pmr::string text;  // UTF-8
};

struct ClassObject : Object {
  ClassObject(std::shared_ptr<const ClassInfo> i, Memory m)
      : Object(ObjectKind::Class), info(std::move(i)), values(info->members.size(), m) {}
  std::shared_ptr<const ClassInfo> info;
  pmr::vector<Value> values;  // one per member, in the members' order
};

struct PrimitiveArrayObject : Object {
  PrimitiveArrayObject(PrimitiveType t, std::span<const std::int32_t> v, std::size_t zeros, Memory m)
      : Object(ObjectKind::PrimitiveArray), type(t), items(v.size() + zeros, m) {
    std::copy(v.begin(), v.end(), items.begin());  // a memmove, where assign would copy item by item
  }
  PrimitiveType type;
  pmr::vector<std::int32_t> items;  // booleans as 0/1, bytes as 0..255
};

// Arrays of strings (element String), of objects (Object) or of a class (Class, SystemClass).
struct ReferenceArrayObject : Object {
  ReferenceArrayObject(TypeSpec e, std::size_t length, Memory m)
      : Object(ObjectKind::ReferenceArray), element(std::move(e)), items(length, m) {}
  TypeSpec element;
  pmr::vector<Value> items;
};

class Graph {
 public:
  // `expectedBytes`: about how much the objects will hold, to take the memory in few pieces.
  explicit Graph(std::size_t expectedBytes = 0);
  ~Graph();
  Graph(Graph&&) noexcept;
  Graph& operator=(Graph&&) noexcept;

  StringObject& AddString(std::string_view text);
  ClassObject& AddClass(std::shared_ptr<const ClassInfo> info);  // every value starts null
  // The items, then `zeros` more items 0 (room a list has left).
  PrimitiveArrayObject& AddPrimitiveArray(PrimitiveType type, std::span<const std::int32_t> items,
                                          std::size_t zeros = 0);
  ReferenceArrayObject& AddReferenceArray(TypeSpec element, std::size_t length);  // every item null

  std::size_t size() const;
  const Object& at(std::size_t index) const;
  // Whether `o` is an object of this graph.
  bool Holds(const Object& o) const;

  Value root;  // the object the stream is about

 private:
  struct Store;
  template <class T, class... A>
  T& Add(pmr::deque<T> Store::*objects, A&&... args);
  std::unique_ptr<Store> store_;  // on the heap, so a moved graph's objects stay where they are
};

}  // namespace by::nrbf
