#pragma once
// Writes a graph exactly as the .NET BinaryFormatter writes the same objects: header, library records
// before the first record that needs them, the first object of a class with its full metadata and later
// ones as ClassWithId, strings in place where first met and referenced after, structures in place, other
// objects referenced and written after the object that first refers to them, runs of null array items
// merged, and the object ids .NET hands out (it uses one up on every lookup of an object that is not the
// one looked up just before). Throws EncodeError when a value does not fit its member's declared type.
#include <cstdint>
#include <vector>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

std::vector<std::uint8_t> Encode(const Graph& graph);

}  // namespace by::nrbf
