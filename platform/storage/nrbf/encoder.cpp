/*
 * Turns a graph into the bytes of a stream, starting from its root. Run gives the root its id,
 * writes the header and the root's record, then drains a queue: a class object or array met for
 * the first time as a value is written as a reference and queued, while new strings and structures
 * go straight into the record being written. Lookup, LibraryId and WriteStructure draw ids from
 * one counter, and MetadataId chooses between full class metadata and a short record pointing back
 * to it. The ids depend on the order of these calls, so moving one changes the output.
 */
#include "platform/storage/nrbf/encoder.h"

#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/storage/nrbf/byte_writer.h"
#include "platform/storage/nrbf/wire.h"

namespace by::nrbf {
namespace {

using wire::RecordType;

constexpr int kMaxEncodeNesting = 64;  // structures inside structures; only a cycle of structures gets near

// Counts are signed 32-bit numbers in the stream: 2147483647 passes, one more throws instead of
// wrapping to a negative count.
std::int32_t Length(std::size_t n) {
  if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw EncodeError("an array is longer than the format allows");
  return static_cast<std::int32_t>(n);
}

bool IsSystem(const ClassInfo& info) { return info.library.empty(); }

// Whether an object may stand in a member or element declared as `slot`.
bool Fits(const Object& o, const TypeSpec& slot) {
  switch (slot.kind) {
    // A primitive slot holds bare value bytes with no record in front, so no object can stand
    // there.
    case BinaryType::Primitive: return false;
    case BinaryType::String: return o.kind() == ObjectKind::String;
    case BinaryType::Object: return true;
    case BinaryType::SystemClass:
    case BinaryType::Class: return o.kind() == ObjectKind::Class || o.kind() == ObjectKind::PrimitiveArray ||
                                   o.kind() == ObjectKind::ReferenceArray;
    case BinaryType::PrimitiveArray:
      // Items are held as int32 whatever the type, so the declared types must be compared: a Byte
      // array does not fit an Int32 array's slot.
      return o.kind() == ObjectKind::PrimitiveArray && static_cast<const PrimitiveArrayObject&>(o).type == slot.primitive;
    case BinaryType::StringArray:
    case BinaryType::ObjectArray: {
      if (o.kind() != ObjectKind::ReferenceArray) return false;
      BinaryType element = static_cast<const ReferenceArrayObject&>(o).element.kind;
      return element == (slot.kind == BinaryType::StringArray ? BinaryType::String : BinaryType::Object);
    }
  }
  return false;
}

// Items are kept as int32 even for narrower types, so a Byte item of 256 or a Boolean item of 2 is
// possible in memory and is refused here. Int32 items need no check.
void CheckPrimitives(PrimitiveType type, std::span<const std::int32_t> items) {
  std::int32_t highest = type == PrimitiveType::Byte ? 0xff : 1;
  if (type != PrimitiveType::Int32)
    for (std::int32_t v : items)
      if (v < 0 || v > highest) throw EncodeError("an array item is out of its primitive type's range");
}

// The primitive type of a primitive value, which must match a primitive slot.
PrimitiveType TypeOf(const Value& v) {
  if (std::holds_alternative<bool>(v)) return PrimitiveType::Boolean;
  if (std::holds_alternative<std::uint8_t>(v)) return PrimitiveType::Byte;
  // Null and Object* would end here too; WriteValue deals with both before a primitive is asked
  // for its type.
  return PrimitiveType::Int32;
}

std::int32_t PrimitiveBits(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* u = std::get_if<std::uint8_t>(&v)) return *u;
  return std::get<std::int32_t>(v);
}

// About what the stream of a graph takes, arrays and texts in full: to write it into one buffer.
std::size_t EstimatedSize(const Graph& graph) {
  // Stands for an object's fixed part, such as record kind, id and length: a text of 10 bytes
  // counts as 26.
  constexpr std::size_t kPerObject = 16;
  std::size_t bytes = 1024;  // header, libraries, class metadata
  for (std::size_t i = 0; i < graph.size(); ++i) {
    const Object& o = graph.at(i);
    switch (o.kind()) {
      case ObjectKind::String: bytes += static_cast<const StringObject&>(o).text.size(); break;
      // Five bytes is a reference: the record kind and a four-byte id. Bare primitives take less.
      case ObjectKind::Class: bytes += 5 * static_cast<const ClassObject&>(o).values.size(); break;
      case ObjectKind::PrimitiveArray: {
        const auto& a = static_cast<const PrimitiveArrayObject&>(o);
        bytes += a.items.size() * wire::PrimitiveSize(a.type);
        break;
      }
      // Merged null runs take at most five bytes however long they are, so arrays with many nulls
      // are overestimated.
      case ObjectKind::ReferenceArray: bytes += 5 * static_cast<const ReferenceArrayObject&>(o).items.size(); break;
    }
    bytes += kPerObject;
  }
  return bytes;
}

class Encoder {
 public:
  explicit Encoder(const Graph& graph) : graph_(graph), ids_(graph.size(), 0) {}

  std::vector<std::uint8_t> Run() {
    auto* const* root = std::get_if<Object*>(&graph_.root);
    if (!root) throw EncodeError("the root of a graph must be an object");
    w_.Reserve(EstimatedSize(graph_));
    // The header carries the root's id, so the lookup comes before any byte is written; being the
    // first to draw from the counter, it gets 1.
    std::int32_t rootId = Lookup(*root).first;
    w_.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    w_.I32(rootId);
    w_.I32(wire::kHeaderId);
    w_.I32(wire::kMajorVersion);
    w_.I32(wire::kMinorVersion);
    WriteObject(**root, rootId);
    // Taking from the front writes objects in the order they were first referred to. An object is
    // queued just once, when Lookup reports it new, so cycles between queued objects end here.
    while (!queue_.empty()) {
      auto [object, id] = queue_.front();
      queue_.pop_front();
      WriteObject(*object, id);
    }
    w_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return w_.Take();
  }

 private:
  struct Metadata {
    std::int32_t id;
    const ClassInfo* info;
  };

  std::int32_t NextId() { return nextId_++; }

  // The id of an object and whether it was met for the first time.
  std::pair<std::int32_t, bool> Lookup(const Object* o) {
    // This must come before ids_ is indexed: another graph's object may carry an index beyond this
    // graph's size, or one that belongs to a different object here.
    if (!graph_.Holds(*o)) throw EncodeError("a value refers to an object of another graph");
    std::int32_t& known = ids_[o->index()];
    if (o == previous_) return {known, false};
    // The id is drawn before it is known whether it will be used. Looking up A, B, A, A, C returns
    // 1, 2, 1, 1, 4: the second A uses up 3, the third follows itself and uses none.
    std::int32_t id = NextId();
    previous_ = o;
    if (known != 0) return {known, false};
    known = id;
    return {id, true};
  }

  std::int32_t LibraryId(const std::string& name) {
    if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
    std::int32_t id = NextId();
    // A new library counts as the last thing looked up, so an object looked up just before it
    // costs an id when it comes again. The key's address serves as the mark because map nodes stay
    // put when the table grows. A library already known leaves previous_ alone.
    previous_ = &libraries_.emplace(name, id).first->first;
    w_.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    w_.I32(id);
    w_.String(name);
    return id;
  }

  void WriteObject(const Object& o, std::int32_t id) {
    switch (o.kind()) {
      case ObjectKind::String: WriteString(static_cast<const StringObject&>(o), id); break;
      case ObjectKind::Class: WriteClass(static_cast<const ClassObject&>(o), id); break;
      case ObjectKind::PrimitiveArray: WritePrimitiveArray(static_cast<const PrimitiveArrayObject&>(o), id); break;
      case ObjectKind::ReferenceArray: WriteReferenceArray(static_cast<const ReferenceArrayObject&>(o), id); break;
    }
  }

  void WriteString(const StringObject& s, std::int32_t id) {
    w_.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    w_.I32(id);
    w_.String(s.text);
  }

  void WriteClass(const ClassObject& o, std::int32_t id) {
    const ClassInfo& info = *o.info;
    // Values are written without names or a count, so one too few or too many would shift
    // everything read after them.
    if (o.values.size() != info.members.size()) throw EncodeError("a class object's values do not match its members");
    // Ids start at 1 and structures' ids are negative, so 0 is free to mean that full metadata is
    // needed.
    if (std::int32_t metadataId = MetadataId(info, id)) {
      w_.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
      w_.I32(id);
      w_.I32(metadataId);
    } else {
      WriteClassMetadata(info, id);
    }
    for (std::size_t i = 0; i < info.members.size(); ++i) WriteValue(o.values[i], info.members[i].type);
  }

  // The id of the object whose full metadata describes `info`, or 0 when `info` needs its own (the
  // first object of a class, or a class of that name whose members differ), which `id` then carries.
  std::int32_t MetadataId(const ClassInfo& info, std::int32_t id) {
    if (auto same = metadataIds_.find(&info); same != metadataIds_.end()) return same->second;
    // Separate ClassInfo instances may describe the same class, so the key is the text of library
    // and name, not the address.
    auto [known, isFirst] = metadata_.try_emplace(info.library + '\n' + info.name, Metadata{id, &info});
    if (isFirst) {
      metadataIds_.emplace(&info, id);
      return 0;
    }
    // The entry keeps the first description, and this one is not cached: each object of the
    // differing class writes its metadata in full.
    if (known->second.info->members != info.members) return 0;
    metadataIds_.emplace(&info, known->second.id);
    return known->second.id;
  }

  void WriteClassMetadata(const ClassInfo& info, std::int32_t id) {
    std::int32_t library = IsSystem(info) ? 0 : LibraryId(info.library);
    // LibraryId writes a record when the name is new, so every library this class names has to be
    // met before the class record begins. The object's own id was drawn earlier: a root with id 1
    // has its library numbered 2.
    for (const Member& m : info.members)
      if (m.type.kind == BinaryType::Class) LibraryId(m.type.library);
    w_.U8(static_cast<std::uint8_t>(IsSystem(info) ? RecordType::SystemClassWithMembersAndTypes
                                                   : RecordType::ClassWithMembersAndTypes));
    w_.I32(id);
    w_.String(info.name);
    w_.I32(Length(info.members.size()));
    for (const Member& m : info.members) w_.String(m.name);
    // The format wants the names together, then the kinds, then the details of those kinds that
    // have some, each in member order.
    for (const Member& m : info.members) w_.U8(static_cast<std::uint8_t>(m.type.kind));
    for (const Member& m : info.members) WriteAdditionalInfo(m.type);
    if (!IsSystem(info)) w_.I32(library);
  }

  void WriteAdditionalInfo(const TypeSpec& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: w_.U8(static_cast<std::uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: w_.String(t.className); break;
      case BinaryType::Class:
        w_.String(t.className);
        // Callers have already passed this library to LibraryId, so it is found and just its id is
        // written; a new one would put a library record inside the current record.
        w_.I32(LibraryId(t.library));
        break;
      default: break;
    }
  }

  void WritePrimitiveArray(const PrimitiveArrayObject& a, std::int32_t id) {
    w_.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    w_.I32(id);
    w_.I32(Length(a.items.size()));
    w_.U8(static_cast<std::uint8_t>(a.type));
    CheckPrimitives(a.type, a.items);
    w_.Primitives(a.type, a.items);
  }

  void WriteReferenceArray(const ReferenceArrayObject& a, std::int32_t id) {
    switch (a.element.kind) {
      case BinaryType::String: w_.U8(static_cast<std::uint8_t>(RecordType::ArraySingleString)); break;
      case BinaryType::Object: w_.U8(static_cast<std::uint8_t>(RecordType::ArraySingleObject)); break;
      case BinaryType::Class:
      // These arrays need the general array record, which names the element class and may have to
      // be preceded by a library record, so nothing may be written before the header call.
      case BinaryType::SystemClass: WriteBinaryArrayHeader(a, id); return WriteItems(a);
      default: throw EncodeError("arrays of arrays or of primitives in references are not supported");
    }
    w_.I32(id);
    w_.I32(Length(a.items.size()));
    WriteItems(a);
  }

  void WriteBinaryArrayHeader(const ReferenceArrayObject& a, std::int32_t id) {
    // As with class metadata, the library record has to precede the array's own first byte.
    if (a.element.kind == BinaryType::Class) LibraryId(a.element.library);
    w_.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
    w_.I32(id);
    w_.U8(wire::kBinaryArraySingle);
    w_.I32(1);  // rank
    w_.I32(Length(a.items.size()));
    w_.U8(static_cast<std::uint8_t>(a.element.kind));
    WriteAdditionalInfo(a.element);
  }

  void WriteItems(const ReferenceArrayObject& a) {
    // Both branches advance i themselves, by one item or by a whole run of nulls.
    for (std::size_t i = 0; i < a.items.size();) {
      if (!std::holds_alternative<Null>(a.items[i])) {
        WriteValue(a.items[i++], a.element);
        continue;
      }
      std::size_t run = 1;
      while (i + run < a.items.size() && std::holds_alternative<Null>(a.items[i + run])) ++run;
      WriteNullRun(run);
      i += run;
    }
  }

  void WriteNullRun(std::size_t run) {
    if (run == 1) {
      w_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (run < 256) {
      // The count has one byte here, so 255 is the longest run it can hold; a run of 256 takes the
      // four-byte count below.
      w_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
      w_.U8(static_cast<std::uint8_t>(run));
    } else {
      w_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
      w_.I32(Length(run));
    }
  }

  void WriteValue(const Value& v, const TypeSpec& slot) {
    if (std::holds_alternative<Null>(v)) {
      if (slot.kind == BinaryType::Primitive) throw EncodeError("a primitive member is null");
      return w_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    }
    if (auto* const* object = std::get_if<Object*>(&v)) return WriteObjectValue(**object, slot);
    WritePrimitiveValue(v, slot);
  }

  void WritePrimitiveValue(const Value& v, const TypeSpec& slot) {
    // No conversion takes place: a Byte value in an Int32 member throws. A match is written bare,
    // as the class metadata already gives its type.
    if (slot.kind == BinaryType::Primitive && slot.primitive == TypeOf(v))
      return w_.Primitive(slot.primitive, PrimitiveBits(v));
    if (slot.kind != BinaryType::Object) throw EncodeError("a primitive value does not fit its member's type");
    // An Object slot says nothing of the value's type, so the value brings its own: record kind,
    // type code, then the value.
    w_.U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
    w_.U8(static_cast<std::uint8_t>(TypeOf(v)));
    w_.Primitive(TypeOf(v), PrimitiveBits(v));
  }

  void WriteObjectValue(const Object& o, const TypeSpec& slot) {
    if (!Fits(o, slot)) throw EncodeError("an object does not fit its member's type");
    // This comes before Lookup, so a structure used twice is written twice and never gets an entry
    // in ids_.
    if (o.kind() == ObjectKind::Class && static_cast<const ClassObject&>(o).info->valueType)
      return WriteStructure(static_cast<const ClassObject&>(o));
    auto [id, isNew] = Lookup(&o);
    if (isNew && o.kind() == ObjectKind::String) return WriteString(static_cast<const StringObject&>(o), id);
    // The id is fixed now and the record follows later, so the reference may point forward in the
    // stream. Queuing instead of recursing keeps the stack flat for long chains of objects.
    if (isNew) queue_.emplace_back(&o, id);
    w_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    w_.I32(id);
  }

  // Structures have no identity: each use is written in place under an id of its own, negated.
  void WriteStructure(const ClassObject& o) {
    // Structures are the one place where writing recurses, through WriteClass and WriteValue back
    // to here. The 64th level is accepted and the 65th throws, which bounds the stack.
    if (++nesting_ > kMaxEncodeNesting) throw EncodeError("structures nest too deeply");
    // With the counter at 5 the structure gets -5 and the next new object 6.
    WriteClass(o, -NextId());
    --nesting_;
  }

  const Graph& graph_;
  ByteWriter w_;
  std::int32_t nextId_ = 1;
  const void* previous_ = nullptr;  // what the last lookup was about
  std::vector<std::int32_t> ids_;   // by object index; 0 until the object is met
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::unordered_map<std::string, Metadata> metadata_;  // first full metadata written per class
  // Spares later objects of the same ClassInfo the building of a text key and the comparison of
  // members.
  std::unordered_map<const ClassInfo*, std::int32_t> metadataIds_;  // what MetadataId found for each info
  std::deque<std::pair<const Object*, std::int32_t>> queue_;
  int nesting_ = 0;
};

}  // namespace

std::vector<std::uint8_t> Encode(const Graph& graph) { return Encoder(graph).Run(); }

}  // namespace by::nrbf
