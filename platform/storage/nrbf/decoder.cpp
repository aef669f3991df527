#include "platform/storage/nrbf/decoder.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/storage/nrbf/byte_reader.h"
#include "platform/storage/nrbf/wire.h"

namespace by::nrbf {
namespace {

using wire::RecordType;

constexpr int kMaxDecodeNesting = 32;  // structures written in place inside others
// Runs of nulls let an array claim more items than it has bytes; this many such items in all are allowed.
constexpr std::size_t kNullRunAllowance = std::size_t{1} << 20;
// About what a graph takes per byte of its stream (values and pointers are wider than their records).
constexpr std::size_t kGraphBytesPerStreamByte = 2;

Value MakePrimitive(PrimitiveType type, std::int32_t bits) {
  switch (type) {
    case PrimitiveType::Boolean: return bits != 0;
    case PrimitiveType::Byte: return static_cast<std::uint8_t>(bits);
    case PrimitiveType::Int32: break;
  }
  return bits;
}

bool HoldsReferences(BinaryType kind) { return kind != BinaryType::Primitive; }

// Objects by id. Streams number objects from 1 up and structures from -1 down about as they come, so most
// ids index a table; the others (a stream numbering its objects otherwise) go to a list sorted once the
// stream has been read. Both cost far less than a hash table node per object.
class ObjectIds {
 public:
  explicit ObjectIds(std::size_t streamBytes) : tableLimit_(streamBytes / 4 + 16) {}

  // Fails at once for an id given twice that has its place in the table; Sort finds the others.
  void Add(std::int32_t id, Object* o, std::size_t offset) {
    if (auto slot = Slot(id)) {
      if (*slot >= table_.size()) table_.resize(std::max(*slot + 1, 2 * table_.size()));
      if (table_[*slot]) ByteReader::FailAt(offset, "an object id is used twice");
      table_[*slot] = o;
    } else {
      others_.push_back({id, o, offset});
    }
  }

  void Sort() {
    std::sort(others_.begin(), others_.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id || (a.id == b.id && a.offset < b.offset); });
    auto twice = std::adjacent_find(others_.begin(), others_.end(),
                                    [](const Entry& a, const Entry& b) { return a.id == b.id; });
    if (twice != others_.end()) ByteReader::FailAt(std::next(twice)->offset, "an object id is used twice");
  }

  // After Sort; nullptr when the stream holds no such object.
  Object* Find(std::int32_t id) const {
    if (auto slot = Slot(id)) return *slot < table_.size() ? table_[*slot] : nullptr;
    auto it = std::lower_bound(others_.begin(), others_.end(), id,
                               [](const Entry& e, std::int32_t wanted) { return e.id < wanted; });
    return it != others_.end() && it->id == id ? it->object : nullptr;
  }

 private:
  struct Entry {
    std::int32_t id;
    Object* object;
    std::size_t offset;  // of the record, for the error
  };

  // 1, -1, 2, -2, ... take slots 0, 1, 2, 3, ...; the table stays within a few times the stream's size.
  std::optional<std::size_t> Slot(std::int32_t id) const {
    auto magnitude = static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
    if (magnitude == 0 || magnitude > tableLimit_) return std::nullopt;
    return 2 * (magnitude - 1) + (id < 0 ? 1 : 0);
  }

  std::size_t tableLimit_;
  std::vector<Object*> table_;
  std::vector<Entry> others_;
};

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, std::span<const std::shared_ptr<const ClassInfo>> known)
      : r_(bytes), g_(kGraphBytesPerStreamByte * bytes.size()), known_(known),
        budget_(bytes.size() + kNullRunAllowance), objects_(bytes.size()) {}

  Graph Run() {
    ReadHeader();
    for (;;) {
      auto type = static_cast<RecordType>(r_.U8());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary)
        ReadLibrary();
      else
        ReadObject(type, 0);
    }
    objects_.Sort();
    Resolve();
    Object* root = objects_.Find(rootId_);
    if (!root) throw FormatError("the stream does not hold its root object");
    g_.root = root;
    return std::move(g_);
  }

 private:
  struct Fixup {
    pmr::vector<Value>* values;
    std::size_t index;
    std::int32_t id;
  };

  void ReadHeader() {
    if (r_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      r_.Fail("the stream does not start with a serialisation header");
    rootId_ = r_.I32();
    r_.I32();  // header id: not used by this format's object streams
    std::int32_t major = r_.I32(), minor = r_.I32();
    if (major != wire::kMajorVersion || minor != wire::kMinorVersion) r_.Fail("unsupported format version");
  }

  void ReadLibrary() {
    std::int32_t id = r_.I32();
    if (!libraries_.emplace(id, r_.String()).second) r_.Fail("a library id is used twice");
  }

  const std::string& Library(std::int32_t id) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) r_.Fail("a class names a library that was not declared before it");
    return it->second;
  }

  void Charge(std::size_t slots) {
    if (slots > budget_) r_.Fail("the stream claims more items than it can hold");
    budget_ -= slots;
  }

  void Register(std::int32_t id, Object* o) {
    if (id == 0) r_.Fail("an object id is 0");
    objects_.Add(id, o, r_.offset());
  }

  // A record that defines an object, at the top level or in place of a member.
  Object* ReadObject(RecordType type, int nesting) {
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return ReadClass(type, nesting);
      case RecordType::BinaryObjectString: return ReadString();
      case RecordType::ArraySinglePrimitive: return ReadPrimitiveArray();
      case RecordType::ArraySingleObject: return ReadSingleArray(TypeSpec::Object(), nesting);
      case RecordType::ArraySingleString: return ReadSingleArray(TypeSpec::String(), nesting);
      case RecordType::BinaryArray: return ReadBinaryArray(nesting);
      default: r_.Fail("unsupported or misplaced record type " + std::to_string(static_cast<int>(type)));
    }
  }

  Object* ReadString() {
    std::int32_t id = r_.I32();
    StringObject& s = g_.AddString(r_.String());
    Register(id, &s);
    return &s;
  }

  ClassObject* ReadClass(RecordType type, int nesting) {
    if (nesting > kMaxDecodeNesting) r_.Fail("structures nest too deeply");
    std::int32_t id = r_.I32();
    std::shared_ptr<const ClassInfo> info;
    if (type == RecordType::ClassWithId) {
      auto it = metadata_.find(r_.I32());
      if (it == metadata_.end()) r_.Fail("a ClassWithId refers to metadata that was not read before it");
      info = it->second;
    } else {
      info = Known(ReadClassMetadata(type == RecordType::SystemClassWithMembersAndTypes, id));
      metadata_[id] = info;
    }
    Charge(info->members.size());
    ClassObject& o = g_.AddClass(info);
    Register(id, &o);
    for (std::size_t i = 0; i < info->members.size(); ++i) ReadItem(info->members[i].type, o.values, i, 1, nesting);
    return &o;
  }

  std::shared_ptr<const ClassInfo> ReadClassMetadata(bool system, std::int32_t id) {
    auto info = std::make_shared<ClassInfo>();
    info->name = r_.String();
    info->valueType = id < 0;  // .NET gives structures written in place negative ids
    // Each member takes at least a one-byte name length and a type byte.
    std::size_t count = r_.Count(r_.I32(), 2, "member count");
    Charge(count);
    info->members.resize(count);
    for (Member& m : info->members) m.name = r_.String();
    for (Member& m : info->members) m.type.kind = ReadBinaryType();
    for (Member& m : info->members) ReadAdditionalInfo(m.type);
    if (!system) info->library = Library(r_.I32());
    return info;
  }

  std::shared_ptr<const ClassInfo> Known(std::shared_ptr<const ClassInfo> info) const {
    for (const auto& k : known_)
      if (*k == *info) return k;
    return info;
  }

  BinaryType ReadBinaryType() {
    std::uint8_t code = r_.U8();
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) r_.Fail("an unknown member type");
    return static_cast<BinaryType>(code);
  }

  PrimitiveType ReadPrimitiveType() {
    std::uint8_t code = r_.U8();
    if (!wire::IsSupportedPrimitive(code)) r_.Fail("unsupported primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
  }

  void ReadAdditionalInfo(TypeSpec& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: t.primitive = ReadPrimitiveType(); break;
      case BinaryType::SystemClass: t.className = r_.String(); break;
      case BinaryType::Class:
        t.className = r_.String();
        t.library = Library(r_.I32());
        break;
      default: break;
    }
  }

  Object* ReadPrimitiveArray() {
    std::int32_t id = r_.I32();
    std::int32_t length = r_.I32();
    PrimitiveType type = ReadPrimitiveType();
    std::size_t n = r_.Count(length, wire::PrimitiveSize(type), "array length");
    Charge(n);
    PrimitiveArrayObject& a = g_.AddPrimitiveArray(type, {}, n);
    r_.Primitives(type, a.items);
    Register(id, &a);
    return &a;
  }

  Object* ReadSingleArray(TypeSpec element, int nesting) {
    std::int32_t id = r_.I32();
    return ReadItems(id, std::move(element), r_.I32(), nesting);
  }

  Object* ReadBinaryArray(int nesting) {
    std::int32_t id = r_.I32();
    if (r_.U8() != wire::kBinaryArraySingle) r_.Fail("only single-dimension arrays from index 0 are supported");
    if (r_.I32() != 1) r_.Fail("only arrays of rank 1 are supported");
    std::int32_t length = r_.I32();
    TypeSpec element;
    element.kind = ReadBinaryType();
    if (element.kind != BinaryType::Class && element.kind != BinaryType::SystemClass)
      r_.Fail("only arrays of classes are written as BinaryArray");
    ReadAdditionalInfo(element);
    return ReadItems(id, std::move(element), length, nesting);
  }

  Object* ReadItems(std::int32_t id, TypeSpec element, std::int32_t length, int nesting) {
    std::size_t n = r_.Count(length, 0, "array length");
    Charge(n);
    ReferenceArrayObject& a = g_.AddReferenceArray(std::move(element), n);
    Register(id, &a);
    for (std::size_t i = 0; i < n;) i += ReadItem(a.element, a.items, i, n - i, nesting);
    return &a;
  }

  // Reads the value of items[index] as declared by `slot`; a run of nulls of up to `maxRun` items may
  // stand for it and the ones after. Returns how many items were read.
  std::size_t ReadItem(const TypeSpec& slot, pmr::vector<Value>& items, std::size_t index, std::size_t maxRun,
                       int nesting) {
    if (!HoldsReferences(slot.kind)) {
      items[index] = MakePrimitive(slot.primitive, r_.Primitive(slot.primitive));
      return 1;
    }
    auto type = static_cast<RecordType>(r_.U8());
    while (type == RecordType::BinaryLibrary) {  // .NET declares a library just before its first use
      ReadLibrary();
      type = static_cast<RecordType>(r_.U8());
    }
    switch (type) {
      case RecordType::ObjectNull: return 1;
      case RecordType::ObjectNullMultiple256: return NullRun(r_.U8(), maxRun);
      case RecordType::ObjectNullMultiple: return NullRun(r_.I32(), maxRun);
      case RecordType::MemberReference: fixups_.push_back({&items, index, r_.I32()}); return 1;
      case RecordType::MemberPrimitiveTyped: items[index] = ReadTypedPrimitive(slot); return 1;
      case RecordType::BinaryObjectString:
        if (slot.kind != BinaryType::String && slot.kind != BinaryType::Object) r_.Fail("a string where none fits");
        items[index] = ReadString();
        return 1;
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        if (slot.kind != BinaryType::Class && slot.kind != BinaryType::SystemClass && slot.kind != BinaryType::Object)
          r_.Fail("a class record where none fits");
        items[index] = ReadClass(type, nesting + 1);
        return 1;
      default: r_.Fail("unsupported or misplaced record type " + std::to_string(static_cast<int>(type)));
    }
  }

  std::size_t NullRun(std::int32_t count, std::size_t maxRun) {
    if (count < 1 || static_cast<std::size_t>(count) > maxRun) r_.Fail("a run of nulls does not fit where it stands");
    return static_cast<std::size_t>(count);
  }

  Value ReadTypedPrimitive(const TypeSpec& slot) {
    if (slot.kind != BinaryType::Object) r_.Fail("a typed primitive where no object fits");
    PrimitiveType type = ReadPrimitiveType();
    return MakePrimitive(type, r_.Primitive(type));
  }

  void Resolve() {
    for (const Fixup& f : fixups_) {
      Object* o = objects_.Find(f.id);
      if (!o)
        throw FormatError("a reference names object " + std::to_string(f.id) + ", which the stream does not hold");
      (*f.values)[f.index] = o;
    }
  }

  ByteReader r_;
  Graph g_;
  std::span<const std::shared_ptr<const ClassInfo>> known_;
  std::int32_t rootId_ = 0;
  std::size_t budget_;  // items the stream may still claim
  std::unordered_map<std::int32_t, std::string> libraries_;
  ObjectIds objects_;
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
  std::vector<Fixup> fixups_;
};

}  // namespace

Graph Decode(std::span<const std::uint8_t> bytes, std::span<const std::shared_ptr<const ClassInfo>> known) {
  return Decoder(bytes, known).Run();
}

}  // namespace by::nrbf
