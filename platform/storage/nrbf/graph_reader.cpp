/*
 * Checks decoded values against the type a caller expects and hands back typed pointers or copies.
 * The object readers go through As or AsClass, where Null comes out as nullptr or nullopt and any
 * other mismatch throws FormatError, while AsInt32 and AsBool throw on Null too. Strings and
 * arrays are charged to the caller's ReadBudget before their data is copied, so a budget passed
 * through a whole read bounds the sum of its copies.
 */
#include "platform/storage/nrbf/graph_reader.h"

namespace by::nrbf {
namespace {

constexpr std::size_t kBudgetAllowance = std::size_t{1} << 20;
constexpr std::size_t kBudgetPerStreamByte = 8;

// The static_cast does no check of its own and relies on the kind test before it, so T must be the
// type that belongs to kind.
template <class T>
const T* As(const Value& v, ObjectKind kind, const char* expected) {
  if (std::holds_alternative<Null>(v)) return nullptr;
  auto* const* object = std::get_if<Object*>(&v);
  if (!object || (*object)->kind() != kind) throw FormatError(std::string("expected ") + expected);
  return static_cast<const T*>(*object);
}

std::string LibraryName(const ClassInfo& info) {
  return info.library.empty() ? "the system library" : "library \"" + info.library + "\"";
}

std::string MemberNames(const ClassInfo& info) {
  std::string names;
  for (const Member& m : info.members) names += (names.empty() ? "" : ", ") + m.name;
  return "(" + names + ")";
}

// What differs between the class found and the one expected.
std::string Mismatch(const ClassInfo& found, const ClassInfo& expected) {
  // The tests run from name to library to members and report the first difference only.
  std::string what = "expected an object of class " + expected.name;
  if (found.name != expected.name) return what + ", found " + found.name;
  if (found.library != expected.library)
    return what + " of " + LibraryName(expected) + ", found one of " + LibraryName(found);
  std::string members = what + " with the members " + MemberNames(expected) + ", found one with " + MemberNames(found);
  // MemberNames sees names alone, so equal lists here mean that the members differ in something
  // else that their comparison covers.
  return MemberNames(found) == MemberNames(expected) ? members + " of other types" : members;
}

}  // namespace

// A stream of 1000 bytes may unfold into 1048576 + 8 * 1000 = 1056576 bytes; the next byte makes
// Charge throw.
ReadBudget::ReadBudget(std::size_t streamBytes) : left_(kBudgetAllowance + kBudgetPerStreamByte * streamBytes) {}

void ReadBudget::Charge(std::size_t bytes) {
  // Compared before subtracting, because left_ is unsigned and would wrap round to a huge
  // remainder.
  if (bytes > left_) throw FormatError("the stream's shared objects unfold into more data than it can hold");
  left_ -= bytes;
}

const ClassObject* AsClass(const Value& v, const ClassInfo& expected) {
  if (std::holds_alternative<Null>(v)) return nullptr;
  auto* const* object = std::get_if<Object*>(&v);
  if (!object || (*object)->kind() != ObjectKind::Class)
    throw FormatError("expected an object of class " + expected.name);
  auto* o = static_cast<const ClassObject*>(*object);
  const ClassInfo& found = *o->info;
  // The same address proves a match without comparing the strings and members.
  if (&found != &expected &&
      (found.name != expected.name || found.library != expected.library || found.members != expected.members))
    throw FormatError(Mismatch(found, expected));
  return o;
}

const ClassObject& AsNonNullClass(const Value& v, const ClassInfo& expected) {
  auto* o = AsClass(v, expected);
  if (!o) throw FormatError("an object of class " + expected.name + " is null");
  return *o;
}

std::optional<std::string> AsString(const Value& v, ReadBudget& budget) {
  auto* s = As<StringObject>(v, ObjectKind::String, "a string");
  if (!s) return std::nullopt;
  // Charged on every call, so a string that ten references share costs ten times its size, as each
  // call makes a copy.
  budget.Charge(s->text.size());
  return std::string(s->text);
}

std::int32_t AsInt32(const Value& v) {
  auto* i = std::get_if<std::int32_t>(&v);
  if (!i) throw FormatError("expected an Int32");
  return *i;
}

bool AsBool(const Value& v) {
  auto* b = std::get_if<bool>(&v);
  if (!b) throw FormatError("expected a Boolean");
  return *b;
}

std::optional<std::vector<std::int32_t>> AsPrimitiveArray(const Value& v, PrimitiveType type, ReadBudget& budget) {
  auto* a = As<PrimitiveArrayObject>(v, ObjectKind::PrimitiveArray, "an array of primitives");
  if (!a) return std::nullopt;
  if (a->type != type) throw FormatError("an array of primitives has the wrong type");
  // The charge counts the copy, where an item takes four bytes whatever its type: 1000 Booleans
  // cost 4000 bytes.
  budget.Charge(a->items.size() * sizeof(std::int32_t));
  return std::vector<std::int32_t>(a->items.begin(), a->items.end());
}

const ReferenceArrayObject* AsReferenceArray(const Value& v, const TypeSpec& element, ReadBudget& budget) {
  auto* a = As<ReferenceArrayObject>(v, ObjectKind::ReferenceArray, "an array");
  if (!a) return nullptr;
  if (a->element != element) throw FormatError("an array has the wrong element type");
  budget.Charge(a->items.size() * sizeof(Value));
  // This still points at the graph's own object, so it must not outlive the graph.
  return a;
}

}  // namespace by::nrbf
