#pragma once
// Reads an MS-NRBF stream into a graph, up to its MessageEnd record (bytes after it are ignored). The
// input is untrusted: only the record kinds our graphs use are accepted (header, libraries, classes with
// member types and ClassWithId, strings, single-dimension arrays of Boolean, Byte and Int32, of strings,
// of objects and of classes, references, nulls and null runs, typed primitives); every count and length is
// checked against the bytes left before anything is allocated for it; every reference must name an object
// of the stream. Anything else fails with a FormatError that says what and at which byte.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/storage/nrbf/graph.h"

namespace by::nrbf {

// `known`: classes the graph will be read against (graph_reader.h). A class the stream describes exactly
// alike is given that very ClassInfo, so reading recognises its objects without comparing descriptions.
Graph Decode(std::span<const std::uint8_t> bytes, std::span<const std::shared_ptr<const ClassInfo>> known = {});

}  // namespace by::nrbf
