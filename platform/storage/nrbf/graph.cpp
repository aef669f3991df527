#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

template <class T, class... A>
T& Graph::Add(A&&... args) {
  auto object = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *object;
  objects_.push_back(std::move(object));
  return ref;
}

StringObject& Graph::AddString(std::string text) { return Add<StringObject>(std::move(text)); }

ClassObject& Graph::AddClass(std::shared_ptr<const ClassInfo> info) { return Add<ClassObject>(std::move(info)); }

PrimitiveArrayObject& Graph::AddPrimitiveArray(PrimitiveType type, std::vector<std::int32_t> items) {
  return Add<PrimitiveArrayObject>(type, std::move(items));
}

ReferenceArrayObject& Graph::AddReferenceArray(TypeSpec element, std::size_t length) {
  return Add<ReferenceArrayObject>(std::move(element), length);
}

}  // namespace by::nrbf
