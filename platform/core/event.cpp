/*
 * Writes an exception caught during a safe raise to the error log.
 */
#include "platform/core/event.h"

#include "platform/core/log.h"

namespace by {

void LogSafeInvokeException(const std::exception& e) { Log::Error(std::string("SafeInfoke Exception: ") + e.what()); }

}  // namespace by
