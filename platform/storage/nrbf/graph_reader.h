#pragma once
// Reading a decoded graph against the shapes a program expects. Each mismatch fails with a FormatError
// that names what was expected. Objects of a graph may be shared, so a reader that copies them out could
// make far more than the stream holds: a ReadBudget bounds what it copies by the stream's size.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

class ReadBudget {
 public:
  // Up to a fixed allowance plus a multiple of the stream's size, in bytes copied out.
  explicit ReadBudget(std::size_t streamBytes);
  void Charge(std::size_t bytes);

 private:
  std::size_t left_;
};

// Null gives nullptr; anything but an object of exactly this class (name, library, members) fails.
const ClassObject* AsClass(const Value& v, const ClassInfo& expected);
const ClassObject& AsNonNullClass(const Value& v, const ClassInfo& expected);
std::optional<std::string> AsString(const Value& v, ReadBudget& budget);
std::int32_t AsInt32(const Value& v);
bool AsBool(const Value& v);
std::optional<std::vector<std::int32_t>> AsPrimitiveArray(const Value& v, PrimitiveType type, ReadBudget& budget);
// Charges the budget for every item, which the caller is expected to copy out.
const ReferenceArrayObject* AsReferenceArray(const Value& v, const TypeSpec& element, ReadBudget& budget);

}  // namespace by::nrbf
