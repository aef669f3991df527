#pragma once
// The decoding rules shared by every JSON document of the remote record: one JSON object whose members
// fill the record's fields by exact name; a missing (or null) member keeps the field's default, unknown
// members are ignored, arrays and nested records follow the same rules element by element.
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/core/serialize.h"

namespace by {

// Null members read as missing ones.
void DropNullMembers(json& doc);

// The record of a document text; none when the text is the JSON null. Throws a std::exception when the
// text is not JSON, not an object, or a member holds a value of the wrong kind or out of its range.
template <class T>
std::optional<T> DecodeRemoteDocument(const std::string& text) {
  json doc = ParseJsonLimited(text);
  if (doc.is_null()) return std::nullopt;
  if (!doc.is_object()) throw FieldError("a remote document must be a JSON object");
  DropNullMembers(doc);
  T record{};
  FromJson(doc, record);
  return record;
}

// What a consumer of a remote document does with its field: none for an empty text or the JSON null; a
// document that does not decode is logged as "`failure`: reason" and gives none too, so the consumer
// keeps what it has.
template <class T>
std::optional<T> ReadRemoteDocument(const std::string& text, const std::string& failure) {
  if (text.empty()) return std::nullopt;
  try {
    return DecodeRemoteDocument<T>(text);
  } catch (const std::exception& e) {
    Log::Error(failure + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace by
