/*
 * Decodes the remote document into a record field by field, so one bad value costs only that field
 * and not the whole configuration.
 */
#include "core/nuvoro_game_config.h"

#include <type_traits>

#include "platform/core/log.h"

namespace by {
namespace {

struct LenientReader {
  NuvoroGameConfig& record;
  const json& doc;
  ReadContext ctx;

  template <class C, class M>
  LenientReader& operator()(const char* name, M C::*member, Range range = {}) {
    auto it = doc.find(name);
    if (it == doc.end() || it->is_null()) return *this;
    if constexpr (std::is_same_v<M, std::string>) {
      if (it->is_structured()) {
        // Turned back into JSON text, so consumers decode the field alike in either form.
        record.*member = it->dump();
        return *this;
      }
    }
    // Reads into a copy of the default, so a read that throws or a value out of range leaves the
    // record's field untouched.
    M value = record.*member;
    try {
      Codec<M>::Read(*it, value, ctx);
    } catch (const std::exception&) {
      Log::Error(std::string("Remote config field has a value of the wrong kind: ") + name);
      return *this;
    }
    try {
      range.Check(value);
    } catch (const FieldError& e) {
      Log::Error(std::string("Remote config field is out of range: ") + name + ": " + e.what());
      return *this;
    }
    record.*member = std::move(value);
    return *this;
  }
};

}  // namespace

NuvoroGameConfig NuvoroGameConfig::FromDocument(const json& doc) {
  NuvoroGameConfig record;
  if (!doc.is_object()) return record;
  LenientReader reader{record, doc, {}};
  Describe(reader);
  return record;
}

}  // namespace by
