/*
 * Records a read error in the caller's list, if given, and logs it.
 */
#include "platform/core/serialize.h"

#include "platform/core/log.h"

namespace by {

void ReadContext::Error(const std::string& what) const {
  std::string msg = file + ": object \"" + object + "\": " + what;
  if (errors) errors->push_back(msg);
  Log::Error(msg);
}

}  // namespace by
