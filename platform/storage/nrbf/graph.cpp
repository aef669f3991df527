/*
 * Holds a graph's objects and hands them out by index. Every Add function goes through the Add
 * template, which builds the object in the deque of its kind and then records its address in one
 * common list; the position there is the object's index, which at and Holds rely on.
 */
#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

// Deques: objects never move, and come in blocks rather than one allocation each.
struct Graph::Store {
  explicit Store(std::size_t expectedBytes)
      : memory(std::max<std::size_t>(expectedBytes, kFirstBlock)), strings(&memory), classes(&memory),
        primitiveArrays(&memory), referenceArrays(&memory), objects(&memory) {}
  static constexpr std::size_t kFirstBlock = 4096;
  // Declared first because the containers below take its address when built and must be destroyed
  // before it.
  Arena memory;
  pmr::deque<StringObject> strings;
  pmr::deque<ClassObject> classes;
  pmr::deque<PrimitiveArrayObject> primitiveArrays;
  pmr::deque<ReferenceArrayObject> referenceArrays;
  pmr::vector<Object*> objects;  // by index
};

Graph::Graph(std::size_t expectedBytes) : store_(std::make_unique<Store>(expectedBytes)) {}
Graph::~Graph() = default;
// A graph that was moved from has no store, so it can be assigned to or destroyed but not asked
// for its objects.
Graph::Graph(Graph&&) noexcept = default;
Graph& Graph::operator=(Graph&&) noexcept = default;

template <class T, class... A>
T& Graph::Add(pmr::deque<T> Store::*objects, A&&... args) {
  T& object = (store_.get()->*objects).emplace_back(std::forward<A>(args)..., &store_->memory);
  object.index_ = store_->objects.size();
  store_->objects.push_back(&object);
  return object;
}

StringObject& Graph::AddString(std::string_view text) { return Add(&Store::strings, text); }

ClassObject& Graph::AddClass(std::shared_ptr<const ClassInfo> info) { return Add(&Store::classes, std::move(info)); }

PrimitiveArrayObject& Graph::AddPrimitiveArray(PrimitiveType type, std::span<const std::int32_t> items,
                                               std::size_t zeros) {
  return Add(&Store::primitiveArrays, type, items, zeros);
}

ReferenceArrayObject& Graph::AddReferenceArray(TypeSpec element, std::size_t length) {
  return Add(&Store::referenceArrays, std::move(element), length);
}

std::size_t Graph::size() const { return store_->objects.size(); }

const Object& Graph::at(std::size_t index) const { return *store_->objects.at(index); }

// The bound is tested first, as an object of a larger graph may have an index past the end.
bool Graph::Holds(const Object& o) const { return o.index_ < size() && store_->objects[o.index_] == &o; }

}  // namespace by::nrbf
