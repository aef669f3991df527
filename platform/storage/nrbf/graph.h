#pragma once
// The object graph of an MS-NRBF stream (the .NET binary serialisation format): classes described by
// library, full name and typed members; strings; arrays of primitives and of references; null. The graph
// owns its objects; values point at them, so an object may be shared and graphs may have cycles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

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

class Object {
 public:
  explicit Object(ObjectKind kind) : kind_(kind) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ObjectKind kind() const { return kind_; }

 private:
  ObjectKind kind_;
};

struct StringObject : Object {
  explicit StringObject(std::string t) : Object(ObjectKind::String), text(std::move(t)) {}
  std::string text;  // UTF-8
};

struct ClassObject : Object {
  explicit ClassObject(std::shared_ptr<const ClassInfo> i)
      : Object(ObjectKind::Class), info(std::move(i)), values(info->members.size()) {}
  std::shared_ptr<const ClassInfo> info;
  std::vector<Value> values;  // one per member, in the members' order
};

struct PrimitiveArrayObject : Object {
  PrimitiveArrayObject(PrimitiveType t, std::vector<std::int32_t> v)
      : Object(ObjectKind::PrimitiveArray), type(t), items(std::move(v)) {}
  PrimitiveType type;
  std::vector<std::int32_t> items;  // booleans as 0/1, bytes as 0..255
};

// Arrays of strings (element String), of objects (Object) or of a class (Class, SystemClass).
struct ReferenceArrayObject : Object {
  ReferenceArrayObject(TypeSpec e, std::size_t length)
      : Object(ObjectKind::ReferenceArray), element(std::move(e)), items(length) {}
  TypeSpec element;
  std::vector<Value> items;
};

class Graph {
 public:
  Graph() = default;
  Graph(Graph&&) = default;
  Graph& operator=(Graph&&) = default;

  StringObject& AddString(std::string text);
  ClassObject& AddClass(std::shared_ptr<const ClassInfo> info);  // every value starts null
  PrimitiveArrayObject& AddPrimitiveArray(PrimitiveType type, std::vector<std::int32_t> items);
  ReferenceArrayObject& AddReferenceArray(TypeSpec element, std::size_t length);  // every item null

  std::size_t size() const { return objects_.size(); }

  Value root;  // the object the stream is about

 private:
  template <class T, class... A>
  T& Add(A&&... args);
  std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace by::nrbf
