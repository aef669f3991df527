/*
 * Removes null members from a JSON tree at any depth, so that decoding finds them absent.
 */
#include "core/remote_document.h"

namespace by {

void DropNullMembers(json& doc) {
  if (doc.is_array()) {
    // Null elements stay in place, because removing them would shift the others; only members of
    // objects are erased.
    for (auto& e : doc) DropNullMembers(e);
    return;
  }
  if (!doc.is_object()) return;
  for (auto it = doc.begin(); it != doc.end();) {
    if (it->is_null()) {
      it = doc.erase(it);
    } else {
      DropNullMembers(*it);
      ++it;
    }
  }
}

}  // namespace by
